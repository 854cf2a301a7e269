#pragma once

#include <string_view>
#include <vector>

#include "platform/Time.h"

namespace zorvel::service {

/// A week on one casino floor, from Monday 00:00 UTC. The clock alone decides which is running.
struct ClubEvent {
    int id = 0;
    int floorId = 0;
    Ticks start = 0;
    /// The start of the next.
    Ticks end = 0;
};

ClubEvent eventAt(Ticks moment);
/// The catalogue ids of the casino floors, in the order that the events visit them.
std::vector<int> casinoFloors();
/// The item for a member of a club, given the club's rank and the member's. The game adds the roof itself.
std::string_view eventReward(int worldRank, int rankInClub);

} // namespace zorvel::service
