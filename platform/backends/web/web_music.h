#pragma once
// The web music player: the page streams the track's file (an audio element, looping), held
// back until the player's first touch, as browsers refuse sound before one.
#include <string>

#include "platform/audio.h"

namespace eng {

class WebMusicPlayer : public MusicPlayer {
  public:
    void SetVolume(float volume) override;
    float GetVolume() const override { return volume_; }
    void Play(const std::string& track) override;
    const std::string& Playing() const override { return track_; }
    void SetPaused(bool paused);

  private:
    float volume_ = 1.0f;
    std::string track_;
};

}  // namespace eng
