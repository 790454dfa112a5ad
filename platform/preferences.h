#pragma once
// The preference store: int and string values by key, kept in "preferences.json" in the device's
// data folder. Changes are written (atomically) by Save(), at the end of every frame that changed
// something, and when the application pauses or quits. The file is read on first use, and read
// again when the data folder has changed since. A malformed file gives an empty store and one
// error line. A key holds one value: setting an int over a string replaces it, and reading it as
// the other kind gives the default.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// The store behind Preferences, one per set of services (services.h).
class PreferenceStore;
std::shared_ptr<PreferenceStore> MakePreferenceStore();

class Preferences {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store if it changed since the last write; true when the file is up to date.
    static bool Save();
    // Forgets what is in memory, so the next access reads the file again (a restart in tests).
    // Without a data folder the store starts empty, and Save refuses with an error line.
    static void Reload();
    static std::string FilePath();
};

}  // namespace eng
