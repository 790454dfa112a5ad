/*
 * Fills a service set with defaults and finds the set in use: the running engine's, or one shared
 * fallback when there is no engine.
 */
#include "platform/services.h"

#include <utility>

#include "platform/engine.h"
#include "platform/preferences.h"

namespace eng {

// Trailing slashes are dropped, so "data//" becomes "data", but a lone "/" stays.
Storage::Storage(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

Services::Services()
    : clock(std::make_shared<SystemClock>()),
      storage(std::make_shared<Storage>()),
      preferences(MakePreferenceStore()),
      ads(std::make_shared<ScriptedAdsSdk>()),
      remoteConfig(RemoteConfig::Empty()),
      http(MakeHttpClient()),
      music(std::make_shared<SilentMusicPlayer>()) {}

Services::~Services() = default;

Services& Services::Current() {
    if (Engine* engine = Engine::CurrentOrNull()) return engine->services();
    static Services outside;
    return outside;
}

}  // namespace eng
