#pragma once
// One line of a driver script read into a command and its checked arguments, before anything
// runs: a line that cannot be run is refused whole, so no command half-happens. The command
// language itself is listed in commands.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime.h"
#include "platform/geometry.h"
#include "platform/input.h"

namespace eng {

// The most frames one command runs: a year of game time at the headless backend's 60 frames a
// second. More would leave a script running for hours (and counts beyond 64 bits could not be run
// at all).
inline constexpr int64_t kMaxScriptFrames = int64_t{60} * 60 * 60 * 24 * 366;

// Where a touch goes: an object's centre (PATH) or a point of the reference canvas (X Y).
struct TouchTarget {
    std::string path;  // "" for a point
    Vec2 point;
};

struct ScriptCommand {
    std::string name;            // "" for a blank line or a comment
    std::string text;            // PATH, TEXT, FILE or the ads verb
    int64_t frames = 0;          // frames, seconds and drag: frames to run
    double seconds = 0;          // clock +S
    std::optional<DateTime> at;  // clock ISO
    Key key = Key::Left;
    TouchTarget from, to;  // tap-at (from) and drag
};

// Splits the line and checks its arguments; nothing, with the reason in `error`, when it is not a
// command that can run.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, std::string& error);

// The frames that `seconds` of game time take, or nothing when that is not a count a command
// runs (negative, not a number, or more than kMaxScriptFrames).
std::optional<int64_t> FramesForSeconds(double seconds);

// "error" text helper: the argument as a JSON string.
std::string Quoted(std::string_view s);

}  // namespace eng
