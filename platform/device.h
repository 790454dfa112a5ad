#pragma once
// Device facts: the private data folder and the system language, as the running engine's
// services have them (services.h; the SDL backend takes them from SDL_GetPrefPath and the
// system's locale, the headless one from --data-dir and --lang).
#include <string>

namespace eng {

class Device {
  public:
    // The folder where the save file and the preferences live; "" when none is set. Never ends
    // with a separator.
    static const std::string& DataFolder();
    // The system language as an English name ("Portuguese", "English").
    static const std::string& SystemLanguage();
};

}  // namespace eng
