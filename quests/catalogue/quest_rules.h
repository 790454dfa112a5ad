#pragma once
// The numbers of the quest road: how long a quest lasts and what it pays, where the rows of the
// quest panel sit, when a row offers the instant-completion shortcut, and how the timers write
// their labels. Pure functions, so the tables of cases test them without a scene.
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace quest_rules {

// The catalogue's columns for a completed-quest count (every row gets the same pair).
int CatalogueTime(double totalQuests);
int CatalogueReward(double totalQuests);

// The duration of a quest a cat is sent on now, in seconds.
int DispatchTime(double totalQuests, bool debugMode);

struct Pay {
    int reward = 0;
    int currency = 0;  // 1 coins, 2 rubies
    bool operator==(const Pay&) const = default;
};
// Whether the dispatch rule draws r1 in [0, 100) and r2 in [0, 1000) for this count.
bool DispatchDraws(double totalQuests);
// The pay of a dispatched quest from the two draws (ignored while the count is below five).
Pay DispatchPay(double totalQuests, int r1, int r2);

// Anchored x of row `index` of `count` rows spread over a container `width` wide.
float RowX(float width, int count, int index);

// The shortcut counter as a rebuild sees it: 6 starts again at 1.
int RestartAdCount(int questAdCount);
// A row built now offers the shortcut.
bool OffersShortcut(double totalQuests, int questAdCount, bool adOn, bool timerComplete);

// Whole-number part of a count read from a save, saturated to the 32-bit range (0 for NaN), as a
// cast that never has undefined behaviour.
int32_t TruncateToInt(double value);

// "{0:D2}:{1:D2}:{2:D2}" of the hours, minutes and seconds of a span ("-01:-05:-03" when negative).
std::string ClockLabel(eng::TimeSpan span);
// "{0:0,0}" of a number of seconds: rounded, at least two digits, thousands grouped by commas.
std::string SecondsLabel(float seconds);

}  // namespace quest_rules
