#pragma once
// The monkey: random events played through the automation driver on whatever screen is open,
// with the player's state checked after each one. A failure is written out as driver scripts
// that replay it (one script a run of the program: a restart starts the next).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/player_save_data.h"
#include "platform/datetime.h"

struct MonkeyOptions {
    uint64_t events = 1000;
    uint64_t seed = 1;
    // The game's data folder; "" makes a fresh one that is removed at the end.
    std::string dataDir;
    // The device clock at the start; nothing: the system clock's now, to the second.
    std::optional<eng::DateTime> clock;
    // Where the replay scripts go on a failure; "" puts them in a new folder under the system's
    // temporary folder.
    std::string replayDir;
    // How the replay command names the program.
    std::string program = "gatolar";
    // Sees (and may change) the state read after each event, before it is checked: for tests.
    std::function<void(uint64_t event, PlayerSaveData& state)> inspect;
};

struct MonkeyResult {
    bool ok = true;
    uint64_t events = 0;  // played, the failing one included
    std::set<std::string> scenes;
    // The labels of the operations its taps reached ("OpenShopMenu"): the screens it saw.
    std::set<std::string> operations;
    int restarts = 0;
    // On a failure: the event's number (from 1), what broke, the scripts and the command.
    uint64_t failedEvent = 0;
    std::string failure;
    std::vector<std::string> scripts;
    std::string replay;
};

// Plays the events; progress and the outcome go to `out`, one line each.
MonkeyResult RunMonkey(const MonkeyOptions& options, std::ostream& out);
