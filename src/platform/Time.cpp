/*
 * Converts between ticks and calendar dates by counting whole days from the Unix epoch, and leaves
 * time zones and text to the C library.
 */
#include "platform/Time.h"

#include <chrono>
#include <ctime>
#include <string>

namespace zorvel {

Date dateOf(Ticks moment) {
    using namespace std::chrono;
    // Dividing before subtracting keeps moments before 1970 on their own day: one tick before the
    // epoch gives 719161 - 719162 = -1, which is 1969-12-31.
    const year_month_day date{sys_days{days{moment / TICKS_PER_DAY - UNIX_EPOCH / TICKS_PER_DAY}}};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

Ticks ticksOf(Date date) {
    using namespace std::chrono;
    const sys_days sinceEpoch = year{date.year} / date.month / date.day;
    return UNIX_EPOCH + sinceEpoch.time_since_epoch().count() * TICKS_PER_DAY;
}

int dayOfYear(Ticks moment) {
    return int((moment - ticksOf({dateOf(moment).year, 1, 1})) / TICKS_PER_DAY) + 1;
}

Ticks toLocal(Ticks utc) {
    const std::time_t seconds = (utc - UNIX_EPOCH) / TICKS_PER_SECOND;
    std::tm local{};
    return localtime_r(&seconds, &local) ? utc + local.tm_gmtoff * TICKS_PER_SECOND : utc;
}

std::optional<Ticks> parseUtc(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // Text left over after the Z makes the whole input invalid.
    if (!rest || *rest != '\0') return std::nullopt;
    return UNIX_EPOCH + timegm(&fields) * TICKS_PER_SECOND;
}

} // namespace zorvel
