#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "residents/ZMission.h"

/// Fresh missions from the three tables. A lookup by id gives null when its table has no such row.
namespace zorvel::ZMissionData {

Ref<ZMission> MissionWithId(int id);
Ref<ZMission> TutMissionWithId(int id);
Ref<ZMission> TipMissionWithId(int id);
Ref<ZMission> RandomMission();

/// That character's regular missions for which the tower has a finished floor of the right type.
std::vector<Ref<ZMission>> MissionsWithChar(std::string_view charId);
/// One of the characters that the player has found.
std::string RandomCharId();

} // namespace zorvel::ZMissionData
