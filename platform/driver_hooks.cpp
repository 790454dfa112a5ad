/*
 * Keeps each handler in a function-local static, built on first use, so it can be set even during
 * another file's static initialisation; setting replaces the former handler, and before that the
 * getters return an empty std::function.
 */
#include "platform/driver_hooks.h"

#include <utility>

namespace eng {
namespace {
ScreenshotHandler& Screenshot() {
    static ScreenshotHandler handler;
    return handler;
}
PlayerStateHandler& PlayerState() {
    static PlayerStateHandler handler;
    return handler;
}
}  // namespace

void SetScreenshotHandler(ScreenshotHandler handler) {
    Screenshot() = std::move(handler);
}
const ScreenshotHandler& GetScreenshotHandler() {
    return Screenshot();
}
void SetPlayerStateHandler(PlayerStateHandler handler) {
    PlayerState() = std::move(handler);
}
const PlayerStateHandler& GetPlayerStateHandler() {
    return PlayerState();
}

}  // namespace eng
