#pragma once
// Remote configuration: strings by key, announced by a service outside the game. The service
// is empty (every key gives its default) unless a source is configured: a JSON file whose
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

    // The running engine's (services.h).
    static RemoteConfig& Current();
    // The service for the setting that names the source: "" the empty one, a path the file-backed
    // one.
    static std::shared_ptr<RemoteConfig> FromSetting(std::string_view source);
    static std::shared_ptr<RemoteConfig> Empty();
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
