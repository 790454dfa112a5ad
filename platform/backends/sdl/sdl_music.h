#pragma once
// The music player on SDL audio: one looping track, decoded from a WAV file (resource path
// "Music/Theme" is assets/Music/Theme.wav), converted to the device's format once, and mixed in
// the audio callback at the player's volume. Without an audio device it stays silent: it writes
// one line and keeps the track and volume as the game sets them.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace eng {

// Copies `count` samples of a looping track from `position` into `out` at `volume`, and moves
// `position` on (wrapping at the end). An empty track gives silence.
void MixLooped(const std::vector<int16_t>& track, size_t& position, int16_t* out, size_t count,
               float volume);

class SdlMusicPlayer : public MusicPlayer {
  public:
    // Opens the default audio device (SDL's audio subsystem is started if needed).
    SdlMusicPlayer();
    ~SdlMusicPlayer() override;
    SdlMusicPlayer(const SdlMusicPlayer&) = delete;
    SdlMusicPlayer& operator=(const SdlMusicPlayer&) = delete;

    void SetVolume(float volume) override;
    float GetVolume() const override { return volume_.load(); }
    void Play(const std::string& track) override;
    const std::string& Playing() const override { return track_; }

    // The application went to the background: the device stops, and starts again on return.
    void SetPaused(bool paused);
    bool HasDevice() const { return device_ != 0; }
    // Samples of the decoded track, at the device's rate and channels.
    size_t TrackSamples() const;

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    bool startedAudio_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    std::atomic<float> volume_{1.0f};
    std::string track_;
    // Guarded by the device lock while the device is open.
    std::vector<int16_t> samples_;
    size_t position_ = 0;
};

}  // namespace eng
