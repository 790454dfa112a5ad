#pragma once
// Screenshots of the main scene: pictures of what a player sees, written to screenshots/ in the
// build folder to be looked at.
#include <filesystem>
#include <string>

#include "game_fixture.h"
#include "platform/backends/sdl/screenshot.h"

namespace gametest {

class Screenshots : public GameTest {
  protected:
    Screenshots() { eng::InstallScreenshotHandler(); }

    void Take(const std::string& name) {
        const auto dir = std::filesystem::path(GATOLAR_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        ASSERT_TRUE(eng::SaveScreenshot(file));
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 10'000u)
            << file;  // a drawn screen, not a blank
    }
};

}  // namespace gametest
