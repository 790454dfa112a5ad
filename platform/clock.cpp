/*
 * Reads the device's local time through the C library's calendar, while Device gives whichever
 * clock the running services hold.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/services.h"

namespace eng {
Clock& Clock::Device() {
    return *Services::Current().clock;
}

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto since = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(since / 1'000'000);
    std::tm local{};
    localtime_r(&secs, &local);
    DateTime d =
        DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec, DateTimeKind::Local);
    // FromCivil got whole seconds only. A microsecond is 10 ticks, so 250000 left over add
    // 2500000.
    d.ticks += (since % 1'000'000) * 10;
    return d;
}

}  // namespace eng
