/*
 * Runs a mission from its table row to its reward. Populate() prepares a mission for play: it
 * binds it to a floor or hides residents or props, and marks it completed if nothing is left to
 * do. The static reporters go through open(), so they reach only the player's current mission, and
 * only while it is unfinished. Completion just sets a flag and tells the HUD; GiveReward() pays
 * separately and checks no flag. restore() takes the place of the constructor's row values with
 * saved ones.
 */
#include "residents/ZMission.h"

#include "device/PXAnalyticsManager.h"
#include "engine/Random.h"
#include "foundation/PXSoundManager.h"
#include "foundation/Text.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr float DEFAULT_PROP_FRAME_TIME = 0.25f;
constexpr int USUAL_REWARD = 3;
/// A search pays a chip, and another for every so many floors to search.
constexpr int FLOORS_PER_CHIP = 20;
constexpr int MOST_SEARCH_CHIPS = 5;

// The types for which bindFloor() picks a floor. Only for these may floorId be used as an index
// into the floor catalogue.
bool isFloorBound(MissionType type) {
    using enum MissionType;
    return type == FullyStock || type == SingleStock || type == CasinoWin || type == GiveJob || type == UpgradeFloor;
}

} // namespace

ZMission::ZMission(const MissionRow& row)
    : id(int(row.id)),
      mType(row.type),
      charId(row.charId),
      propStr(row.propStr),
      count(row.count),
      floorType(row.floorType),
      _text(row.text) {}

ZMission* ZMission::open(MissionType type) {
    ZMission* mission = ZPlayer::mission();
    // The player may have no mission at all, hence the null test before the type is read.
    return mission && mission->mType == type && !mission->completed ? mission : nullptr;
}

void ZMission::reportDone(MissionType type, int floorId) {
    if (ZMission* mission = open(type); mission && mission->floorId == floorId) mission->complete();
}

// For this type `count` holds the number of the screen to visit, not an amount.
void ZMission::reportVisit(GameScreen screen) {
    if (ZMission* mission = open(MissionType::VisitScreen); mission && mission->count == int(screen))
        mission->complete();
}

void ZMission::complete() {
    completed = true;
    ZHud::instance->ShowMissionComplete();
}

// Going from 1 to 0 completes the mission. The badge is refreshed afterwards, so it sees both the
// new count and the completed flag.
void ZMission::countDown() {
    if (--count <= 0) complete();
    ZHud::instance->UpdateMissionBadge();
}

void ZMission::Populate() {
    populated = true;
    if (isFloorBound(mType)) bindFloor();
    if (ShouldRepop()) hideItems();
    // Floors that already stand count too: with a count of 30 and 32 floors, the mission is
    // completed at once.
    if (mType == MissionType::NumFloors) completed = int(ZPlayer::floors().size()) >= count;
    if (mType == MissionType::GiveMoney) completed = true;
}

// Picks one constructed floor of the right type at random. Without a candidate it returns early,
// and floorId and completed stay as they were.
void ZMission::bindFloor() {
    auto candidates = ZPlayer::floorsOfType(floorType);
    std::erase_if(candidates, [](const ZFloor* floor) { return !floor->isConstructed(); });
    const auto isFull = [](const ZFloor* floor) { return floor->isFull(); };
    // Full floors are dropped, unless that would leave nothing to pick. If one of three floors
    // still has room, only that one stays; if all three are full, all stay.
    if (mType == MissionType::FullyStock && !std::ranges::all_of(candidates, isFull)) std::erase_if(candidates, isFull);
    if (candidates.empty()) return;

    const ZFloor* floor = sharedRandom().pick(candidates);
    floorId = floor->floorId();
    // What the chosen floor already has counts as done: a level above 1, a guest at bed 0 or stock
    // in tier 0.
    completed = (mType == MissionType::UpgradeFloor && floor->lvl() > 1) ||
                (mType == MissionType::GiveJob && floor->GuestAtBed(0)) ||
                (mType == MissionType::SingleStock && floor->StockForTier(0) > 0);
}

void ZMission::hideItems() {
    // A search with nothing left to find is done. Leaving here also keeps a completed mission from
    // hiding anything again.
    if (count <= 0) completed = true;
    if (completed) return;

    auto places = ZPlayer::floors();
    std::erase_if(places, [](const ZFloor* floor) { return !floor->isOpenToVisitors(); });
    floorId = sharedRandom().next();
    // Each item picks its floor anew, so one floor can get several. With no open floor the loop
    // ends at once, hiding nothing.
    for (int item = 0; item < count && !places.empty(); ++item) {
        ZFloor* floor = sharedRandom().pick(places);
        if (mType == MissionType::FindProps) {
            floor->AddProp(make<FASprite>(PropElem(), PropFrameTime()));
        } else {
            floor->hideResident(ZHomlet::stranger(propStr));
        }
    }
}

std::string ZMission::DisplayText() const {
    // For search missions floorId is a random number, so the catalogue is read only for
    // floor-bound types.
    const std::string_view floorName = isFloorBound(mType) ? ZFloorData::info[std::size_t(floorId)].name : "";
    const std::string counted = replaceAll(_text, "%count%", withThousands(count));
    return replaceAll(replaceAll(counted, "%propstr%", propStr.value_or("")), "%floorname%", floorName);
}

std::string_view ZMission::PropElem() const {
    return propStr ? split(*propStr, ',')[0] : "";
}

// `propStr` holds the element and, after a comma, an optional frame time: "x,0.5" gives 0.5, while
// "x" alone or an unreadable number gives 0.25.
float ZMission::PropFrameTime() const {
    const auto pieces = split(propStr ? std::string_view(*propStr) : "", ',');
    return (pieces.size() > 1 ? parseFloat(pieces[1]) : std::nullopt).value_or(DEFAULT_PROP_FRAME_TIME);
}

std::string_view ZMission::RewardIcon() const {
    const auto gives = [this](const char* currency) {
        return mType == MissionType::GiveMoney && propStr && propStr->find(currency) != std::string::npos;
    };
    return gives("coin") ? "coin" : gives("bux") ? "bux_single" : "chip";
}

std::int64_t ZMission::RewardAmt() const {
    // One chip plus one per 20 floors, at most five: 45 floors give 45 / 20 + 1 = 3, and from 80
    // floors on it stays at 5.
    if (ShouldRepop()) return std::min(int(ZPlayer::floors().size()) / FLOORS_PER_CHIP + 1, MOST_SEARCH_CHIPS);
    return mType == MissionType::GiveMoney ? count : USUAL_REWARD;
}

void ZMission::GiveReward() const {
    const std::int64_t amount = RewardAmt();
    // The icon's name also selects the currency here, so these strings must match those that
    // RewardIcon() returns.
    if (RewardIcon() == "coin") {
        ZPlayer::addCoins(amount);
        PXSoundManager::PlaySound("coins");
    } else if (RewardIcon() == "bux_single") {
        ZPlayer::addBux(amount);
        PXSoundManager::PlaySound("bux");
    } else {
        ZPlayer::addChips(amount);
        PXSoundManager::PlaySound("chip");
        // One event per chip, so a reward of three is logged three times.
        for (int chip = 0; chip < amount; ++chip) PXAnalyticsManager::LogEvent("ChipEarn", "Source", "Mission");
    }
}

// Fields are overwritten before they are checked, so after false the mission holds a mixture and
// must not be played.
bool ZMission::restore(const MissionSave& save) {
    constexpr int MOST_ITEMS = 1000;
    if (save.propStr) propStr = save.propStr;
    floorType = save.floorType.value_or(floorType);
    floorId = save.floorId;
    populated = true;
    completed = save.completed || mType == MissionType::GiveMoney;
    // Returns before the count is read, so the reward stays the row's own amount whatever the save
    // says.
    if (mType == MissionType::GiveMoney) return true;

    // A missing count becomes -1 and is refused by the range check below.
    count = save.count.value_or(-1);
    if (count < 0 || count > MOST_ITEMS) return false;
    if (mType == MissionType::FullyStock && floorType == FloorType::None) return false;
    return !isFloorBound(mType) || floorId < ZFloorData::NUM_FLOORS;
}

} // namespace zorvel
