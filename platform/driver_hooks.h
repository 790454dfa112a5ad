#pragma once
// What the automation driver asks of parts that come later or belong to the game: the renderer
// fills in screenshots, the game tells the player state. Until one is registered, the driver's
// command reports that it is not there.
#include <functional>
#include <string>

#include "platform/json.h"

namespace eng {

// Draws what a player would see now and writes it to `file` as a PNG. False when it could not
// (the handler logs why).
using ScreenshotHandler = std::function<bool(const std::string& file)>;
void SetScreenshotHandler(ScreenshotHandler handler);
const ScreenshotHandler& GetScreenshotHandler();

// The player state as one JSON value, printed by the driver on one line.
using PlayerStateHandler = std::function<Json()>;
void SetPlayerStateHandler(PlayerStateHandler handler);
const PlayerStateHandler& GetPlayerStateHandler();

}  // namespace eng
