/*
 * Looks up rows in the mission tables and makes a new ZMission from each match. The missions come
 * out unpopulated, so callers must still run Populate() or restore() on them.
 */
#include "residents/ZMissionData.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/ZPlayer.h"

namespace zorvel::ZMissionData {
namespace {

Ref<ZMission> withId(std::span<const MissionRow> rows, int id) {
    const auto row = std::ranges::find(rows, std::uint32_t(id), &MissionRow::id);
    return row == rows.end() ? nullptr : make<ZMission>(*row);
}

} // namespace

Ref<ZMission> MissionWithId(int id) {
    return withId(regularMissionRows(), id);
}

Ref<ZMission> TutMissionWithId(int id) {
    return withId(tutorialMissionRows(), id);
}

Ref<ZMission> TipMissionWithId(int id) {
    return withId(tipMissionRows(), id);
}

// The random number is used as an id, so regular ids have to run from 0 to NUM_MISSIONS - 1
// without gaps, or this can return null.
Ref<ZMission> RandomMission() {
    return MissionWithId(sharedRandom().below(NUM_MISSIONS));
}

std::vector<Ref<ZMission>> MissionsWithChar(std::string_view charId) {
    std::vector<Ref<ZMission>> missions;
    for (const MissionRow& row : regularMissionRows()) {
        if (row.charId == charId && ZPlayer::hasFinishedFloor(row.floorType)) missions.push_back(make<ZMission>(row));
    }
    return missions;
}

std::string RandomCharId() {
    return sharedRandom().pick(ZPlayer::characters());
}

} // namespace zorvel::ZMissionData
