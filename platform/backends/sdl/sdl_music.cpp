/*
 * Plays one looping 16-bit track through an SDL audio device. Play decodes and converts the WAV on
 * the caller's thread, then swaps the samples in under the device lock; SDL holds the same lock
 * while Callback mixes them on its audio thread. The volume crosses threads as an atomic instead.
 * Without a device, the track name and volume are still recorded but nothing is decoded.
 */
#include "platform/backends/sdl/sdl_music.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/assets.h"
#include "platform/log.h"

namespace eng {

void MixLooped(const std::vector<int16_t>& track, size_t& position, int16_t* out, size_t count,
               float volume) {
    if (track.empty() || volume <= 0.0f) {
        std::memset(out, 0, count * sizeof(int16_t));
        // A muted track keeps moving: position 8 of 10 samples, moved on by 5, becomes 3.
        if (!track.empty()) position = (position + count) % track.size();
        return;
    }
    // A factor of at most 1 keeps the product within 16 bits.
    volume = std::min(volume, 1.0f);
    for (size_t i = 0; i < count; ++i) {
        if (position >= track.size()) position = 0;
        out[i] = static_cast<int16_t>(track[position++] * volume);
    }
    if (position >= track.size()) position = 0;
}

SdlMusicPlayer::SdlMusicPlayer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("No sound: ") + SDL_GetError());
            return;
        }
        startedAudio_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 2048;
    want.callback = &SdlMusicPlayer::Callback;
    want.userdata = this;
    // Rate and channels may differ from the request, so Play converts to what `have` reports; the
    // sample format may not, so Callback can count on 16 bits.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::Info(std::string("No sound: ") + SDL_GetError());
        return;
    }
    frequency_ = have.freq;
    channels_ = have.channels;
    // SDL opens a device paused; the callback starts from here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlMusicPlayer::~SdlMusicPlayer() {
    // Closing the device ends the callback before samples_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMusicPlayer::SetVolume(float volume) {
    volume_.store(std::clamp(volume, 0.0f, 1.0f));
}

void SdlMusicPlayer::Play(const std::string& track) {
    // Asking for the current track again lets it play on instead of restarting it.
    if (track == track_) return;
    track_ = track;
    std::vector<int16_t> decoded;
    if (device_ && !track.empty()) {
        std::string file = Assets::Root() + "/" + track + ".wav";
        SDL_AudioSpec wav{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.c_str(), &wav, &data, &length)) {
            Log::Error("Music could not be read: " + track + " (" + file + ")");
        } else {
            SDL_AudioCVT cvt;
            if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, channels_,
                                  frequency_) >= 0) {
                // SDL converts in place, so the buffer needs room for the largest stage: 1000
                // bytes with a len_mult of 4 take 4000.
                std::vector<uint8_t> buffer(size_t(length) * cvt.len_mult);
                std::memcpy(buffer.data(), data, length);
                cvt.buf = buffer.data();
                cvt.len = static_cast<int>(length);
                if (SDL_ConvertAudio(&cvt) == 0) {
                    decoded.resize(size_t(cvt.len_cvt) / sizeof(int16_t));
                    std::memcpy(decoded.data(), buffer.data(), decoded.size() * sizeof(int16_t));
                }
            }
            SDL_FreeWAV(data);
            if (decoded.empty()) Log::Error("Music could not be converted: " + track);
        }
    }
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    // Only a swap happens under the lock, and the old samples are freed after it. An empty or
    // failed track swaps in nothing, which mixes as silence.
    samples_.swap(decoded);
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
}

void SdlMusicPlayer::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

size_t SdlMusicPlayer::TrackSamples() const {
    if (!device_) return 0;
    SDL_LockAudioDevice(device_);
    size_t n = samples_.size();
    SDL_UnlockAudioDevice(device_);
    return n;
}

void SdlMusicPlayer::Callback(void* self, uint8_t* stream, int bytes) {
    auto* player = static_cast<SdlMusicPlayer*>(self);
    MixLooped(player->samples_, player->position_, reinterpret_cast<int16_t*>(stream),
              size_t(bytes) / sizeof(int16_t), player->volume_.load());
}

}  // namespace eng
