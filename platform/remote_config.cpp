/*
 * Serves configuration strings by key, giving the caller's default for a key that is not held.
 * FromSetting chooses the implementation: an empty source gives one that holds nothing, and
 * anything else is taken as a path, read once in the constructor. Later lookups use only memory.
 */
#include "platform/remote_config.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/services.h"

namespace eng {
namespace {

class EmptyRemoteConfig : public RemoteConfig {
  public:
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
};

}  // namespace

RemoteConfig& RemoteConfig::Current() {
    return *Services::Current().remoteConfig;
}

std::shared_ptr<RemoteConfig> RemoteConfig::Empty() {
    return std::make_shared<EmptyRemoteConfig>();
}

std::shared_ptr<RemoteConfig> RemoteConfig::FromSetting(std::string_view source) {
    if (source.empty()) return Empty();
    return std::make_shared<FileRemoteConfig>(std::string(source));
}

FileRemoteConfig::FileRemoteConfig(const std::string& path) {
    auto text = Files::Read(path);
    auto json = text ? Json::Parse(*text) : std::nullopt;
    if (!json || !json->IsObject()) {
        Log::Error("Remote configuration unreadable: " + path);
        // The object stays usable with no values, so every lookup gives its default.
        return;
    }
    // Entries that are not strings are skipped and read as absent.
    for (const auto& [key, value] : json->AsObject())
        if (value.IsString()) values_[key] = value.AsString();
}

std::string FileRemoteConfig::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(def) : it->second;
}

std::string TestRemoteConfig::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(def) : it->second;
}

}  // namespace eng
