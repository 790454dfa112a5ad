// The preference store, one JSON object in the data folder: ints as numbers, strings as strings.
#include "platform/preferences.h"

#include <map>
#include <variant>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/services.h"

namespace eng {

class PreferenceStore {
  public:
    bool loaded = false;
    std::string folder;  // the data folder the store was read from
    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    bool dirty = false;
};

std::shared_ptr<PreferenceStore> MakePreferenceStore() {
    return std::make_shared<PreferenceStore>();
}

namespace {

using Store = PreferenceStore;

Store& Raw() {
    return *Services::Current().preferences;
}

// Gives the store for the present data folder, reading the file on first use or after the folder
// has changed. Every accessor goes through here except Save and Reload.
Store& Loaded() {
    Store& s = Raw();
    if (s.loaded && s.folder == Device::DataFolder()) return s;
    // Starts from a fresh store, so values from the old folder do not mix with those of the new
    // one.
    s = Store{};
    // Set before the file is read, so a missing or malformed file is tried once and its error is
    // not logged on every access.
    s.loaded = true;
    s.folder = Device::DataFolder();
    // Without a folder the store still works in memory: the empty name matches on the next call,
    // and the values stay.
    if (s.folder.empty()) return s;
    const std::string path = Preferences::FilePath();
    if (!Files::Exists(path)) return s;
    auto text = Files::Read(path);
    auto json = text ? Json::Parse(*text) : std::nullopt;
    if (!json || !json->IsObject()) {
        Log::Error("Preferences file unreadable, starting empty: " + path);
        return s;
    }
    for (const auto& [key, value] : json->AsObject()) {
        // Values of other kinds are skipped. As Save writes only what is in the map, they are
        // absent from the next file written.
        if (value.IsInt())
            s.values[key] = static_cast<int>(value.AsInt());
        else if (value.IsString())
            s.values[key] = value.AsString();
    }
    return s;
}

}  // namespace

std::string Preferences::FilePath() {
    if (Device::DataFolder().empty()) return "";
    return Device::DataFolder() + "/preferences.json";
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // The kind is tested first because std::get throws on a mismatch. After SetString("level",
    // "3"), GetInt("level", 1) returns 1.
    if (it == v.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store& s = Loaded();
    s.values[std::string(key)] = value;
    s.dirty = true;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end() || !std::holds_alternative<std::string>(it->second))
        return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store& s = Loaded();
    s.values[std::string(key)] = std::string(value);
    s.dirty = true;
}

bool Preferences::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    // Deleting an unknown key leaves the store unchanged and so causes no write.
    if (auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void Preferences::DeleteAll() {
    Store& s = Loaded();
    // Tested before the clear, after which the map would always look empty.
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

bool Preferences::Save() {
    // Uses Raw, since Loaded would replace the store when the folder has changed, and would read a
    // file merely to find nothing to save.
    Store& s = Raw();
    if (!s.loaded || !s.dirty) return true;
    if (s.folder != Device::DataFolder()) {
        // The folder moved under an unsaved store (tests): the changes belong to the old one.
        s.dirty = false;
        return false;
    }
    Json out = Json::MakeObject();
    for (const auto& [key, value] : s.values) {
        if (std::holds_alternative<int>(value))
            out.Set(key, Json(std::get<int>(value)));
        else
            out.Set(key, Json(std::get<std::string>(value)));
    }
    if (s.folder.empty()) {
        Log::Error("Preferences not saved: no data folder is set");
        return false;
    }
    Files::MakeDirs(s.folder);
    // On failure dirty stays set, so the next Save tries the write again.
    if (!Files::WriteAtomic(FilePath(), out.Dump())) {
        Log::Error("Preferences not saved: " + FilePath());
        return false;
    }
    s.dirty = false;
    return true;
}

void Preferences::Reload() {
    // Unsaved changes are dropped too; the file is read at the next access, not here.
    Raw() = Store{};
}

}  // namespace eng
