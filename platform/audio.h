#pragma once
// The music player: one track at a time, one volume from 0 to 1. The services' player is silent
// (it remembers the volume and the track) unless the backend gives one that makes sound.
#include <memory>
#include <string>

namespace eng {

class MusicPlayer {
  public:
    virtual ~MusicPlayer() = default;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    // A resource path; "" stops the music.
    virtual void Play(const std::string& track) = 0;
    virtual const std::string& Playing() const = 0;

    // The running engine's (services.h).
    static MusicPlayer& Current();
};

class SilentMusicPlayer : public MusicPlayer {
  public:
    void SetVolume(float volume) override;
    float GetVolume() const override { return volume_; }
    void Play(const std::string& track) override { track_ = track; }
    const std::string& Playing() const override { return track_; }

  private:
    float volume_ = 1.0f;
    std::string track_;
};

}  // namespace eng

#include "platform/object.h"

namespace eng {

// A scene's music: plays `track` through the music player while enabled. Its volume is the
// player's volume (one music at a time).
class MusicSource : public ComponentOf<MusicSource> {
  public:
    std::string track;
    float volume() const { return MusicPlayer::Current().GetVolume(); }
    void SetVolume(float v) { MusicPlayer::Current().SetVolume(v); }
    void OnEnable() override;
};

}  // namespace eng
