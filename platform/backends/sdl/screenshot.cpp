/*
 * Keeps one offscreen renderer in a static pointer between calls, draws the current engine with it
 * and saves the result.
 */
#include "platform/backends/sdl/screenshot.h"

#include <memory>

#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/driver_hooks.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace eng {

bool SaveScreenshot(const std::string& file, int width, int height) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Error("Screenshot without an engine: " + file);
        return false;
    }
    // One renderer for every screenshot of the run: pictures are decoded once.
    static std::unique_ptr<OffscreenRenderer> renderer;
    // A new size replaces the renderer and its caches; after a failed creation the pointer stays
    // null, so the next call tries again.
    if (!renderer || renderer->Width() != width || renderer->Height() != height)
        renderer = MakeOffscreenRenderer(width, height);
    if (!renderer) return false;
    renderer->DrawEngine(*engine);
    return renderer->SavePng(file);
}

void InstallScreenshotHandler() {
    SetScreenshotHandler([](const std::string& file) { return SaveScreenshot(file); });
}

}  // namespace eng
