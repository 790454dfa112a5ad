#include "platform/audio.h"

#include <algorithm>

namespace eng {
namespace {
std::shared_ptr<MusicPlayer>& Installed() {
    static std::shared_ptr<MusicPlayer> player = std::make_shared<SilentMusicPlayer>();
    return player;
}
}  // namespace

MusicPlayer& MusicPlayer::Current() {
    return *Installed();
}

void MusicPlayer::Install(std::shared_ptr<MusicPlayer> player) {
    Installed() = player ? std::move(player) : std::make_shared<SilentMusicPlayer>();
}

void SilentMusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MusicSource::OnEnable() {
    if (!track.empty()) MusicPlayer::Current().Play(track);
}

}  // namespace eng
