/*
 * Passes a scene's music to the current services' player and keeps the silent player's volume
 * within range.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/services.h"

namespace eng {
MusicPlayer& MusicPlayer::Current() {
    return *Services::Current().music;
}

void SilentMusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MusicSource::OnEnable() {
    // Passing an empty track on would stop the music.
    if (!track.empty()) MusicPlayer::Current().Play(track);
}

}  // namespace eng
