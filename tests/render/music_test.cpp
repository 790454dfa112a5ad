#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backends/sdl/sdl_music.h"
#include "platform/log.h"

using namespace eng;

TEST(Music, MixLoopsTheTrackAtTheVolume) {
    std::vector<int16_t> track{100, 200, 300};
    size_t pos = 1;
    int16_t out[7];
    MixLooped(track, pos, out, 7, 1.0f);
    EXPECT_EQ(std::vector<int16_t>(out, out + 7),
              (std::vector<int16_t>{200, 300, 100, 200, 300, 100, 200}));
    EXPECT_EQ(pos, 2u);

    MixLooped(track, pos, out, 2, 0.5f);
    EXPECT_EQ(out[0], 150);
    EXPECT_EQ(out[1], 50);
    // Muted, the music still moves on, as a playing track would.
    MixLooped(track, pos, out, 2, 0.0f);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(pos, 0u);
    std::vector<int16_t> none;
    MixLooped(none, pos, out, 3, 1.0f);
    EXPECT_EQ(out[2], 0);
}

TEST(Music, PlaysTheBundledThemeOnADeviceAndStaysQuietWithoutOne) {
    // SDL's dummy audio driver takes samples as a device would, with no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlMusicPlayer player;
        ASSERT_TRUE(player.HasDevice());
        player.Play("Music/Theme");
        EXPECT_EQ(player.Playing(), "Music/Theme");
        // 32 s of the theme at the device's rate, whatever rate and channels it chose.
        EXPECT_GT(player.TrackSamples(), 32u * 8000);
        player.SetVolume(3.0f);
        EXPECT_EQ(player.GetVolume(), 1.0f);
        player.SetVolume(0.0f);
        EXPECT_EQ(player.GetVolume(), 0.0f);

        LogCapture log;
        player.Play("Music/Nowhere");
        EXPECT_EQ(player.TrackSamples(), 0u);
        EXPECT_EQ(log.Lines().size(), 1u);
    }

    // No such device: one line, and the player still keeps what the game sets.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    SdlMusicPlayer silent;
    EXPECT_FALSE(silent.HasDevice());
    silent.Play("Music/Theme");
    silent.SetVolume(0.0f);
    EXPECT_EQ(silent.Playing(), "Music/Theme");
    EXPECT_EQ(silent.GetVolume(), 0.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    unsetenv("SDL_AUDIODRIVER");
}
