/*
 * Turns the completed-quest count and a few panel values into durations, pay, row positions and
 * label texts, keeping nothing between calls. Thresholds compare the raw double, while integer
 * arithmetic goes through TruncateToInt first. The catalogue changes above five but dispatch
 * changes at five, so a count of 5 gives 30 seconds in the catalogue and 114 + 300 = 414 for
 * dispatch.
 */
#include "quests/catalogue/quest_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace quest_rules {

namespace {

// Both duration rules scale the count, capped at 150, by 22.89 in single precision; the float
// product decides the truncation (5 gives 114.45, so 114).
int ScaledCount(double totalQuests) {
    // Both callers pass a count of at least five, so only the upper end needs a limit.
    const int m = std::min(TruncateToInt(totalQuests), 150);
    const float product = static_cast<float>(m) * 22.89f;
    return static_cast<int>(product);
}

}  // namespace

int32_t TruncateToInt(double value) {
    // NaN fails both range tests below and would reach the cast, where its result is undefined.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int CatalogueTime(double totalQuests) {
    return totalQuests > 5 ? ScaledCount(totalQuests) + 800 : 30;
}

int CatalogueReward(double totalQuests) {
    return totalQuests > 5 ? 40 : 25;
}

bool DispatchDraws(double totalQuests) {
    return totalQuests >= 5;
}

int DispatchTime(double totalQuests, bool debugMode) {
    if (debugMode) return 0;
    if (DispatchDraws(totalQuests)) return ScaledCount(totalQuests) + 300;
    // A count read from a foreign save may be negative or huge; keep the product in range.
    const int64_t steps = static_cast<int64_t>(TruncateToInt(totalQuests + 2.0));
    // Counts here are below five or NaN, so steps is at most 6 and only the lower end needs a
    // limit: 0 gives 10, 4 gives 30.
    return static_cast<int>(std::max<int64_t>(steps * 5, std::numeric_limits<int32_t>::min()));
}

Pay DispatchPay(double totalQuests, int r1, int r2) {
    if (!DispatchDraws(totalQuests)) return {20, 1};
    // r2 decides first, and r1 matters only above 500: r2 = 700 with r1 = 20 pays 20 coins.
    if (r2 <= 500) return {5, 2};
    if (r1 < 10) return {30, 1};
    if (r1 < 30) return {20, 1};
    return {10, 1};
}

float RowX(float width, int count, int index) {
    if (count <= 0) return 0.0f;
    const float slot = width / static_cast<float>(count);
    // Slots are centred on zero: width 300 with three rows gives -100, 0 and 100.
    const float first = count < 2 ? 0.0f : -(count - 1) * width / (2.0f * count);
    return first + slot * static_cast<float>(index);
}

int RestartAdCount(int questAdCount) {
    return questAdCount == 6 ? 1 : questAdCount;
}

bool OffersShortcut(double totalQuests, int questAdCount, bool adOn, bool timerComplete) {
    return totalQuests >= 5 && questAdCount % 5 == 0 && !adOn && !timerComplete;
}

std::string ClockLabel(eng::TimeSpan span) {
    auto d2 = [](int v) {
        char buf[16];
        // The sign is written apart because %02d would count it in the width and print -5 without
        // its zero.
        std::snprintf(buf, sizeof buf, v < 0 ? "-%02d" : "%02d", std::abs(v));
        return std::string(buf);
    };
    return d2(span.Hours()) + ":" + d2(span.Minutes()) + ":" + d2(span.Seconds());
}

std::string SecondsLabel(float seconds) {
    // A label never needs more than the 32-bit durations a quest can have.
    const double rounded = std::clamp(std::round(static_cast<double>(seconds)), -1e12, 1e12);
    std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one before 2 and
        // one before 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    // The rounded value decides the sign, so -0.4 reads "00" without a minus.
    return rounded < 0 ? "-" + out : out;
}

}  // namespace quest_rules
