#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvel {

/// A moment in 100-nanosecond steps since 0001-01-01 00:00, or a span in the same unit. UTC unless it says local.
using Ticks = std::int64_t;

inline constexpr Ticks TICKS_PER_SECOND = 10'000'000;
inline constexpr Ticks TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr Ticks TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr Ticks TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
inline constexpr Ticks UNIX_EPOCH = 719'162 * TICKS_PER_DAY;
/// The last tick of the year 9999.
inline constexpr Ticks MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

/// A day of the Gregorian calendar. Months and days count from 1.
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    auto operator<=>(const Date&) const = default;
};

Date dateOf(Ticks moment);
/// The first tick of that day.
Ticks ticksOf(Date date);
/// 1 for the first of January.
int dayOfYear(Ticks moment);
/// What the wall clock of this machine's time zone shows at that moment.
Ticks toLocal(Ticks utc);
/// Days since the calendar began.
constexpr std::int64_t dayNumber(Ticks moment) {
    return moment / TICKS_PER_DAY;
}
/// Reads "2027-03-01T12:00:00Z".
std::optional<Ticks> parseUtc(std::string_view text);

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock. The player can set it, so it may jump either way.
    virtual Ticks utcNow() const = 0;
    /// Seconds since start-up. It never jumps, and it goes on while the game is paused.
    virtual double realTime() const = 0;

    Ticks localNow() const { return toLocal(utcNow()); }
};

} // namespace zorvel
