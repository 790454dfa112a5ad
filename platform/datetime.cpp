/*
 * Converts between calendar fields and a count of ticks, and packs that count with its kind into
 * 64 bits. Text goes from ParseIso through FromCivil to DaysFromCivil; reading a date back divides
 * the ticks by the day length and lets CivilFromDays split the day number. Those two day functions
 * must stay exact inverses, or a date would change between being set and being shown.
 */
#include "platform/datetime.h"

#include <charconv>
#include <cstdio>

namespace eng {
namespace {
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int kCum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t yy = y - 1;
    // For 1970-01-01 yy is 1969, so 718685 + 492 - 19 + 4 gives 719162 days. The month must
    // already be 1 to 12, as it indexes kCum.
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + kCum[m - 1] + (d - 1);
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (leap && m > 2) ++days;
    return days;
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    // Shift to the civil algorithm's epoch (0000-03-01) and back.
    int64_t z = days + 306;  // days since 0000-03-01
    // Years counted from March put the leap day last, so one formula fits the month lengths. Day
    // 719162 gives era 4, yoe 369, doy 306 and mp 10: 1 January 1970.
    int64_t era = z / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

bool ReadInt(std::string_view s, size_t pos, size_t len, int& out) {
    if (pos + len > s.size()) return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    // The number must fill the whole slice: "1x" reads as 1 but stops early, so it is refused.
    return r.ec == std::errc() && r.ptr == s.data() + pos + len;
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    int64_t days = DaysFromCivil(year, month, day);
    int64_t secs = static_cast<int64_t>(hour) * 3600 + minute * 60 + second;
    return {days * kTicksPerDay + secs * TimeSpan::kTicksPerSecond, kind};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s, DateTimeKind kind) {
    int y, mo, d, h, mi, sec = 0;
    if (s.size() != 16 && s.size() != 19) return std::nullopt;
    if (s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':')
        return std::nullopt;
    if (!ReadInt(s, 0, 4, y) || !ReadInt(s, 5, 2, mo) || !ReadInt(s, 8, 2, d) ||
        !ReadInt(s, 11, 2, h) || !ReadInt(s, 14, 2, mi))
        return std::nullopt;
    if (s.size() == 19 && (s[16] != ':' || !ReadInt(s, 17, 2, sec))) return std::nullopt;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes kDays. February counts 29 here; the leap test below
    // then refuses 2023-02-29.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (mo == 2 && d == 29 && !leap) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, sec, kind);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return d;
}

std::string DateTime::ToIso() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(),
                  Second());
    return buf;
}

uint64_t DateTime::ToBinary() const {
    // The enum has no value 3, so the repeated hour is folded in here and unfolded by FromBinary.
    uint64_t bits = kind == DateTimeKind::Local && repeatedHour ? 3 : static_cast<uint64_t>(kind);
    return (static_cast<uint64_t>(ticks) & 0x3FFF'FFFF'FFFF'FFFFull) | (bits << 62);
}

DateTime DateTime::FromBinary(uint64_t raw) {
    // Kind 3 is the runtime's "local, in the hour a clock change repeats": still local time.
    uint64_t k = raw >> 62;
    return {static_cast<int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull),
            k == 3 ? DateTimeKind::Local : static_cast<DateTimeKind>(k), k == 3};
}

}  // namespace eng
