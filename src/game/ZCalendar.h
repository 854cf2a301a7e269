#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zorvel {

/// A season, for which the game changes its dress.
struct CalendarEvent {
    struct Day {
        int month, day;

        auto operator<=>(const Day&) const = default;
    };

    /// Also the "holiday" of its catalogue rows and posts, and the name of its music.
    std::string_view name;
    std::string_view greeting;
    std::string_view sound;
    /// Both days belong to it.
    Day first, last;
    std::span<const std::string_view> costumes;
    /// They give the missions while it runs.
    std::span<const std::string_view> characterIDs;
    int roofId, liftId, lobbyId;
};

namespace ZCalendar {

std::span<const CalendarEvent> Events();
/// By the local date; null between seasons.
const CalendarEvent* CurrentEvent();
std::optional<std::string_view> currentEventName();
/// What a newcomer wears: during a season, one of its costumes every other time.
std::optional<std::string_view> seasonalCostume();

} // namespace ZCalendar
} // namespace zorvel
