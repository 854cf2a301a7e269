// Questions about the player's tower, and the missions played in it.
#include "engine/Random.h"
#include "foundation/Text.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "residents/ZMissionData.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

// Searches from the lobby upwards and stops at the first match. The plain pointer does not keep
// the floor alive; the tower's list does.
ZFloor* firstFloor(const auto& matches) {
    const auto found = std::ranges::find_if(ZPlayer::floors(), [&](const ZFloor* floor) { return matches(*floor); });
    return found == ZPlayer::floors().end() ? nullptr : found->get();
}

// The result holds its own references, so the caller may change the tower while going through it.
std::vector<Ref<ZFloor>> allFloors(const auto& matches) {
    std::vector<Ref<ZFloor>> found;
    std::ranges::copy_if(ZPlayer::floors(), std::back_inserter(found),
                         [&](const ZFloor* floor) { return matches(*floor); });
    return found;
}

ZFloor* floorWithId(int id) {
    return firstFloor([id](const ZFloor& floor) { return floor.floorId() == id; });
}

} // namespace

bool ZPlayer::owns(const ZFloor* floor) {
    // Compares addresses only and never reads through the given pointer, so it can be asked about
    // a floor that is already gone.
    return firstFloor([floor](const ZFloor& each) { return &each == floor; });
}

std::vector<Ref<ZFloor>> ZPlayer::floorsOfType(FloorType type) {
    return allFloors([type](const ZFloor& floor) { return floor.ftype() == type; });
}

std::vector<Ref<ZFloor>> ZPlayer::floorsOfSubType(FloorSubType subtype) {
    return allFloors([subtype](const ZFloor& floor) { return floor.subtype() == subtype; });
}

bool ZPlayer::hasFinishedFloor(FloorType type) {
    return firstFloor([type](const ZFloor& floor) { return floor.ftype() == type && floor.isConstructed(); });
}

ZFloor* ZPlayer::FloorWithGuest(const ZHomlet* hml) {
    return firstFloor([hml](const ZFloor& floor) { return floor.ContainsGuest(hml); });
}

ZFloor* ZPlayer::FloorWithCharId(std::string_view charId) {
    return firstFloor([charId](const ZFloor& floor) { return floor.info().character == charId; });
}

// Gathers the residents of the whole tower before drawing, so a full floor weighs more than a
// nearly empty one. Floors of type None are passed over, and null comes back when no bed is taken.
ZHomlet* ZPlayer::RandTowerHml() {
    std::vector<ZHomlet*> residents;
    for (const ZFloor* floor : floors()) {
        for (int slot = 0; slot < ZFloor::HotelRoomSize && floor->ftype() != FloorType::None; ++slot) {
            if (ZHomlet* resident = floor->GuestAtBed(slot)) residents.push_back(resident);
        }
    }
    return residents.empty() ? nullptr : sharedRandom().pick(residents);
}

int ZPlayer::numGuests() {
    int guests = 0;
    for (const ZFloor* hotel : floorsOfType(FloorType::Hotel)) guests += hotel->residentCount();
    return guests;
}

int ZPlayer::DreamStarsForFloor(int id) {
    const ZFloor* floor = floorWithId(id);
    return floor ? floor->NumDreamers() : 0;
}

int ZPlayer::DreamGoldStarsForFloor(int id) {
    const ZFloor* floor = floorWithId(id);
    return floor ? floor->NumPerfectDreamers() : 0;
}

std::string_view ZPlayer::DreamFloorName(int id) {
    // A floor still being built does not give its name here, although UnbuiltFloorInfosWithType
    // already leaves it out of its rows.
    const ZFloor* found =
        firstFloor([id](const ZFloor& floor) { return floor.floorId() == id && floor.isConstructed(); });
    return found ? found->name() : UNBUILT_FLOOR_NAME;
}

std::vector<const FloorInfo*> ZPlayer::FloorInfosWithType(FloorType type, FloorSubType subtype) {
    std::vector<const FloorInfo*> rows;
    for (const FloorInfo& row : ZFloorData::info) {
        if (row.type == type && (subtype == FloorSubType::None || row.subtype == subtype)) rows.push_back(&row);
    }
    return rows;
}

std::vector<const FloorInfo*> ZPlayer::UnbuiltFloorInfosWithType(FloorType type, FloorSubType subtype) {
    auto rows = FloorInfosWithType(type, subtype);
    std::erase_if(rows, [](const FloorInfo* row) { return floorWithId(row->id) != nullptr; });
    return rows;
}

bool ZPlayer::hasCharacter(std::string_view id) {
    return std::ranges::find(characters(), id) != characters().end();
}

void ZPlayer::SetAvatar(int seed, std::optional<std::string> costume) {
    values().avatarSeed = seed;
    values().avatarCostume = std::move(costume);
}

std::optional<std::string> ZPlayer::AvatarPostString() {
    // A negative seed gives no text at all; seed 7 with the costume "chef" gives "7|chef", and
    // without a costume just "7".
    if (avatarSeed() < 0) return std::nullopt;
    return std::to_string(avatarSeed()) + (avatarCostume() ? "|" + *avatarCostume() : "");
}

std::string ZPlayer::CFloorsPostString() {
    std::vector<std::string> ids;
    for (const ZFloor* casino : floorsOfType(FloorType::Casino)) ids.push_back(std::to_string(casino->floorId()));
    return join(ids, ",");
}

// Ends the current mission and starts m or, when m is null during the tutorial, the next step.
// After step 4 the index becomes 5; if no mission has that id it becomes -1, which ends the
// tutorial. A true tipMission needs a mission to go with it, as its id is read. The HUD must
// already exist.
void ZPlayer::StartMission(ZMission* m, bool tipMission) {
    // Taken before the old mission is let go, so m survives even if it is that very mission.
    Ref<ZMission> next = m;
    instance->_mission = nullptr;
    if (!next && inTutorial()) {
        next = ZMissionData::TutMissionWithId(++values().tutMissionIndex);
        next ? ZHud::instance->ShowMission(next->charId) : void(values().tutMissionIndex = -1);
    }
    // A mission that is already populated is left as it is, so one brought back from the save
    // keeps its state.
    if (next && !next->populated) next->Populate();
    instance->_mission = next;
    // Keeps a tip's id in the saved values, so restoreMission knows where to look it up; -1 stands
    // for any other mission.
    values().tipMissionIndex = tipMission ? next->id : -1;
    ZHud::instance->UpdateMissionBadge();
}

void ZPlayer::offerTipMission(int id) {
    if (mission()) {
        // There is room for one waiting tip, so a later offer replaces an earlier one.
        setNextTipMission(id);
    } else if (const auto tip = ZMissionData::TipMissionWithId(id)) {
        ZHud::instance->ShowMission(tip->charId);
        StartMission(tip, true);
    }
}

void ZPlayer::restoreMission(const std::optional<MissionSave>& save) {
    if (!ZMissionData::TutMissionWithId(tutMissionId())) values().tutMissionIndex = -1;
    // Cleared here and written again by StartMission, so a tip that cannot be restored leaves no
    // index behind.
    const int tipId = std::exchange(values().tipMissionIndex, -1);

    Ref<ZMission> restored;
    if (save) {
        // A tip comes first, then the tutorial, then a regular mission: tip index 3 during step 2
        // looks up tip 3, and with both at -1 the saved id decides.
        restored = tipId >= 0     ? ZMissionData::TipMissionWithId(tipId)
                   : inTutorial() ? ZMissionData::TutMissionWithId(tutMissionId())
                                  : ZMissionData::MissionWithId(save->id);
    }
    if (restored && restored->restore(*save)) {
        if (restored->ShouldRepop()) restored->Populate();
        StartMission(restored, tipId >= 0);
        ZHud::instance->ShowMission(restored->charId);
    } else if (const auto step = ZMissionData::TutMissionWithId(tutMissionId())) {
        // The tutorial cannot go on without its mission, so that step begins again.
        ZHud::instance->ShowMission(step->charId);
        StartMission(step);
    }
}

bool ZPlayer::ValidateMission(const ZMission& m) {
    if (m.id == instance->lastCompletedMissionId) return false;
    if (m.mType != MissionType::FullyStock) return hasFinishedFloor(m.floorType);
    // Fully stocking needs a floor that is open and not yet full, since a tower whose matching
    // floors are all full would leave the player nothing to do.
    return firstFloor([&](const ZFloor& floor) {
        return floor.ftype() == m.floorType && floor.isOpenToVisitors() && !floor.isFull();
    });
}

} // namespace zorvel
