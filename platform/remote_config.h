#pragma once
// Remote configuration: strings by key, announced by a service outside the game. The installed
// service is empty (every key gives its default) unless a source is configured: a JSON file whose
// top level is an object of strings.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    static RemoteConfig& Current();
    static void Install(std::shared_ptr<RemoteConfig> config);
    // The setting that names the source: "" installs the empty service, a path the file-backed one.
    static void Configure(std::string_view source);
};

// Reads the file once, when made. A missing or malformed file gives an empty service and one
// error line.
class FileRemoteConfig : public RemoteConfig {
  public:
    explicit FileRemoteConfig(const std::string& path);
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

class TestRemoteConfig : public RemoteConfig {
  public:
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    void Clear() { values_.clear(); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace eng
