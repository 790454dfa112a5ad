#pragma once
// What the game needs of its device, in one object: the device clock, the random source, the
// data folder's storage, the preferences, the advertising SDK, the remote configuration, the
// web requests, the music player and the system language. The backend builds it (the SDL backend
// from the device, the headless one from its options) and hands it to the Engine it makes; the
// engine's static services (Clock::Device, Random::Range, Preferences, AdsSdk::Current,
// RemoteConfig::Current, HttpClient::Current, MusicPlayer::Current, Device) all read the running
// engine's. A test makes its own Services and an Engine with them, or changes the ones of the
// backend it made (HeadlessBackend::services()).
#include <memory>
#include <string>

#include "platform/ads_sdk.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/random.h"
#include "platform/remote_config.h"

namespace eng {

// The data folder, where the save file and the preferences live.
class Storage {
  public:
    // "" is no folder: nothing is read from it or written into it, and each attempt to write
    // writes an error line (a game with no folder must never fall back on the working folder).
    explicit Storage(std::string folder = "");
    virtual ~Storage() = default;

    const std::string& folder() const { return folder_; }
    // Called after each write, delete or rename of Files that landed. A browser's backend makes
    // the changes durable here (its persisted file system's sync); on a device with a real disk
    // the rename is already durable and this does nothing.
    virtual void Commit() {}

  private:
    std::string folder_;
};

class PreferenceStore;

struct Services {
    Services();
    ~Services();

    std::shared_ptr<Clock> clock;
    Random random;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<AdsSdk> ads;
    std::shared_ptr<RemoteConfig> remoteConfig;
    // The build's own client (MakeHttpClient); tests put one that trusts their own server.
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<MusicPlayer> music;
    // The system language as an English name ("Portuguese", "English").
    std::string systemLanguage = "English";

    // The running engine's; with no engine, a set of defaults with no data folder (for code
    // that only draws random numbers or reads the clock outside a game).
    static Services& Current();
};

}  // namespace eng
