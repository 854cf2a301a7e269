/*
 * Works out which weekly event runs at a given moment and what a pair of ranks earns in it.
 * Nothing is stored: the week number picks the floor by remainder, so a change to the catalogue's
 * casino floors can also change which floor a week gets.
 */
#include "sync/ClubEvent.h"

#include "catalogue/ZFloorData.h"

namespace zorvel::service {
namespace {

/// Tick 0 is the start of a Monday.
constexpr Ticks EVENT_LENGTH = 7 * TICKS_PER_DAY;

struct Prize {
    int lastWorldRank;
    std::string_view item;
};

// The game's club info page promises these.
constexpr Prize PRIZES[] = {{1, "chip:50"}, {10, "chip:25"}, {100, "chip:10"}};
constexpr int PRIZED_MEMBERS = 30;
constexpr std::string_view PARTICIPANT_REWARD = "chip:5";

} // namespace

std::vector<int> casinoFloors() {
    std::vector<int> ids;
    for (const auto& floor : ZFloorData::info)
        if (floor.type == FloorType::Casino) ids.push_back(floor.id);
    return ids;
}

ClubEvent eventAt(Ticks moment) {
    const int week = static_cast<int>(moment / EVENT_LENGTH);
    const auto floors = casinoFloors();
    return {.id = week,
            .floorId = floors[week % floors.size()],
            .start = week * EVENT_LENGTH,
            .end = (week + 1) * EVENT_LENGTH};
}

std::string_view eventReward(int worldRank, int rankInClub) {
    // The prizes go from the narrowest rank to the widest, as the first match wins: world rank 5
    // with club rank 30 gets chip:25, but with club rank 31 chip:5.
    for (const Prize& prize : PRIZES)
        if (worldRank <= prize.lastWorldRank && rankInClub <= PRIZED_MEMBERS) return prize.item;
    return PARTICIPANT_REWARD;
}

} // namespace zorvel::service
