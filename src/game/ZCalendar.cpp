/*
 * Decides which season, if any, the game is in. CurrentEvent first asks forcedEvent, which looks
 * for a tester's entry among the player's friends, and only then compares the local date with
 * EVENTS. The season's name and a newcomer's costume both derive from that one answer.
 */
#include "game/ZCalendar.h"

#include "engine/Random.h"
#include "foundation/Text.h"
#include "game/ZPlayer.h"
#include "platform/Host.h"

namespace zorvel::ZCalendar {
namespace {

constexpr std::string_view HALLOWEEN_COSTUMES[] = {"pumpkin", "young wizard", "witch", "ghost", "zombie", "devil"};
constexpr std::string_view HALLOWEEN_CHARACTERS[] = {"greatpumpkin", "littlewitch"};
constexpr std::string_view HOLIDAY_COSTUMES[] = {"elf", "santa", "snowman"};
constexpr std::string_view HOLIDAY_CHARACTERS[] = {"santa"};

// A forcing friend's code is an index into this table, so 0 is Halloween and 1 The Holidays;
// reordering the rows changes what the codes mean.
constexpr CalendarEvent EVENTS[] = {
    {.name = "Halloween",
     .greeting = "Happy Halloween!",
     .sound = "Halloween",
     .first = {10, 15},
     .last = {11, 1},
     .costumes = HALLOWEEN_COSTUMES,
     .characterIDs = HALLOWEEN_CHARACTERS,
     .roofId = 36,
     .liftId = 13,
     .lobbyId = 125},
    {.name = "The Holidays",
     .greeting = "Happy Holidays!",
     .sound = "xmas",
     .first = {12, 4},
     .last = {12, 31},
     .costumes = HOLIDAY_COSTUMES,
     .characterIDs = HOLIDAY_CHARACTERS,
     .roofId = 40,
     .liftId = 14,
     .lobbyId = 129},
};

/// Testers bring a season about by adding a friend of this name whose code is the season's index.
constexpr std::string_view FORCING_FRIEND = "99forcefeast";

const CalendarEvent* forcedEvent() {
    // The season can be asked for before there is a player: ZGame::Services hands currentEventName
    // to the sound manager, which it builds first.
    if (!ZPlayer::Exists()) return nullptr;
    for (const std::string& entry : ZPlayer::friends()) {
        const FriendEntry friendEntry(entry);
        const auto index = parseInt<std::size_t>(friendEntry.code);
        if (index && *index < std::size(EVENTS) && lowerCase(friendEntry.name) == FORCING_FRIEND)
            return &EVENTS[*index];
    }
    return nullptr;
}

} // namespace

std::span<const CalendarEvent> Events() {
    return EVENTS;
}

const CalendarEvent* CurrentEvent() {
    if (const CalendarEvent* forced = forcedEvent()) return forced;
    const Date date = dateOf(localNow());
    const CalendarEvent::Day today{date.month, date.day};
    for (const CalendarEvent& event : EVENTS) {
        // Days compare by month, then day: {10, 31} lies between {10, 15} and {11, 1}. A row
        // running past New Year would match no date.
        if (event.first <= today && today <= event.last) return &event;
    }
    return nullptr;
}

std::optional<std::string_view> currentEventName() {
    const CalendarEvent* event = CurrentEvent();
    return event ? std::optional(event->name) : std::nullopt;
}

std::optional<std::string_view> seasonalCostume() {
    const CalendarEvent* event = CurrentEvent();
    return event && sharedRandom().oneIn(2) ? std::optional(sharedRandom().pick(event->costumes)) : std::nullopt;
}

} // namespace zorvel::ZCalendar
