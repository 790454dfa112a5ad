#pragma once
// The base library's date-time value as the save file stores it: a count of 100-nanosecond ticks
// since 0001-01-01 00:00 with a kind. No time-zone conversion ever happens here: a local value
// stays local, with the same ticks, from the device clock to the file and back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr TimeSpan FromSeconds(double s) {
        return {static_cast<int64_t>(s * static_cast<double>(kTicksPerSecond))};
    }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    // Components as the base library gives them: truncated toward zero.
    int Days() const { return static_cast<int>(ticks / (kTicksPerSecond * 86400)); }
    int Hours() const { return static_cast<int>((ticks / (kTicksPerSecond * 3600)) % 24); }
    int Minutes() const { return static_cast<int>((ticks / (kTicksPerSecond * 60)) % 60); }
    int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    // A local time in the hour that a clock change repeats: the runtime marks it with kind bits 3
    // and it must go back to the file as it came.
    bool repeatedHour = false;

    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Local);
    // "YYYY-MM-DDTHH:MM[:SS]" (a space may stand for the T); nothing on a malformed text.
    static std::optional<DateTime> ParseIso(std::string_view text,
                                            DateTimeKind kind = DateTimeKind::Local);
    // Ticks of the Unix epoch, 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / (TimeSpan::kTicksPerSecond * 3600)) % 24); }
    int Minute() const { return static_cast<int>((ticks / (TimeSpan::kTicksPerSecond * 60)) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::kTicksPerSecond) % 60); }
    std::string ToIso() const;  // "YYYY-MM-DDTHH:MM:SS"

    // The save file's 64-bit form: ticks in the low 62 bits, kind in the top 2 (3 for a local
    // time in a repeated hour).
    uint64_t ToBinary() const;
    static DateTime FromBinary(uint64_t raw);

    DateTime operator+(TimeSpan s) const { return {ticks + s.ticks, kind, repeatedHour}; }
    DateTime operator-(TimeSpan s) const { return {ticks - s.ticks, kind, repeatedHour}; }
    // As the base library subtracts: ticks only, kinds ignored.
    TimeSpan operator-(const DateTime& o) const { return {ticks - o.ticks}; }
    bool operator==(const DateTime&) const = default;
};

}  // namespace eng
