#pragma once
// Screenshots without a display: the current engine's tree drawn by an offscreen SDL renderer
// and written as a PNG. The headless driver's `screenshot FILE.png` uses it once
// InstallScreenshotHandler has run.
#include <string>

namespace eng {

// Draws what a player sees now (Engine::Current(), at width x height pixels, the 720 x 1280
// canvas letterboxed into it) and writes it to `file`. False, with one error line, when there is
// no engine or the file cannot be written. The renderer and its caches are kept for the next one.
bool SaveScreenshot(const std::string& file, int width = 720, int height = 1280);

// Registers SaveScreenshot as the driver's screenshot handler.
void InstallScreenshotHandler();

}  // namespace eng
