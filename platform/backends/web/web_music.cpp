#include "platform/backends/web/web_music.h"

#include <algorithm>

#include "platform/backends/web/web_glue.h"

namespace eng {

void WebMusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    gatolar_web_music_volume(volume_);
}

void WebMusicPlayer::Play(const std::string& track) {
    if (track == track_) return;
    track_ = track;
    // The music is a file beside the page, at its resource path.
    std::string url = track.empty() ? "" : track + ".wav";
    gatolar_web_music_play(url.c_str(), volume_);
}

void WebMusicPlayer::SetPaused(bool paused) {
    gatolar_web_music_pause(paused);
}

}  // namespace eng
