#pragma once
// Device facts: the private data folder and the system language. The backend sets them at start
// (the SDL backend from SDL_GetPrefPath, the headless driver from --data-dir and --lang); tests
// set them directly.
#include <string>

namespace eng {

class Device {
  public:
    // The folder where the save file and the preferences live. Never ends with a separator.
    static const std::string& DataFolder();
    static void SetDataFolder(std::string folder);

    // The system language as an English name ("Portuguese", "English").
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string language);
};

}  // namespace eng
