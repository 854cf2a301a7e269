// Building and moving floors, and changing the tower's lobby, lift and roof.
#include "engine/Random.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/ZMission.h"
#include "tower/ZTowerPage.h"
#include "tower/pages/ZMoveFloorPage.h"

namespace zorvel {
namespace {

/// Counts of floors are those of `ZPlayer::floors`, with the lobby and the slot.
constexpr int MOST_FLOORS_IN_TUTORIAL = 4;

/// A young tower's floors are those that bring a special character.
constexpr int LAST_EARLY_COUNT = 6;
// Floor ids. The first floor of a new tower comes from here, when the count is 2 and the tower
// holds no more than the lobby and the slot.
constexpr int FIRST_HOTELS[] = {2, 19, 35, 52};
constexpr int EARLY_SHOWS[] = {12, 15, 36};
constexpr int EARLY_SHOPS[] = {4, 27, 53};

// Ids for `ZPlayer::offerTipMission`. `reportGrowth` offers them at 6, 5 and 8 floors, in the
// order they stand here.
constexpr int CLOUD_TIP = 0, UPGRADES_TIP = 1, CLUB_TIP = 3;

int floorCount() {
    return int(ZPlayer::floors().size());
}

/// Food, retail, entertainment, casino, hotel, and round again.
FloorType typeInRotation(int turn) {
    return FloorType(turn % 5 + 1);
}

/// What a tower of `count` floors gets next; none when it has every floor there is.
std::optional<int> pickNextFloor(int count) {
    // Lobby and slot make two, so this is the first real floor. It comes from the hotels before
    // the rotation is asked.
    if (count == 2) return sharedRandom().pick(FIRST_HOTELS);

    // Each of the three games comes early.
    const FloorSubType game = count == 3    ? FloorSubType::Slots
                              : count == 7  ? FloorSubType::Poker
                              : count == 12 ? FloorSubType::Blackjack
                                            : FloorSubType::None;
    // The query runs at every count, with `None` as the game except at 3, 7 and 12, and the test
    // on `game` keeps such a result from being used. When the wanted game has no unbuilt floor,
    // the choice falls through to the rotation.
    if (const auto casinos = ZPlayer::UnbuiltFloorInfosWithType(FloorType::Casino, game);
        game != FloorSubType::None && !casinos.empty()) {
        return sharedRandom().pick(casinos)->id;
    }
    // Five turns in a row meet each of the five types once, so a type that is used up passes its
    // turn to the next, and nothing is returned when all five are empty. With 8 floors the first
    // turn is 9, and 9 % 5 + 1 = 5 asks for a hotel. If none is left, turn 10 gives 1, food.
    for (int turn = count + 1; turn <= count + 5; ++turn) {
        const FloorType type = typeInRotation(turn);
        const auto candidates = ZPlayer::UnbuiltFloorInfosWithType(type);
        if (candidates.empty()) continue;
        // By the rotation a count of 5 gives turn 6 and type 2, retail, and a count of 6 gives
        // turn 7 and type 3, entertainment. Those are the counts at which the two short lists
        // normally serve.
        if (count <= LAST_EARLY_COUNT && type == FloorType::Ent) return sharedRandom().pick(EARLY_SHOWS);
        if (count <= LAST_EARLY_COUNT && type == FloorType::Retail) return sharedRandom().pick(EARLY_SHOPS);
        return sharedRandom().pick(candidates)->id;
    }
    return std::nullopt;
}

// Must run after `AddFloor`, since it counts the new floor too. The mission is tested with `>=`,
// so one whose goal was already passed is completed at the next build. The tips are tested for an
// exact count, which works because a build adds one floor at a time.
void reportGrowth() {
    if (ZMission* mission = ZMission::open(MissionType::NumFloors); mission && floorCount() >= mission->count) {
        mission->complete();
    }
    if (floorCount() == 5) ZPlayer::offerTipMission(UPGRADES_TIP);
    if (floorCount() == 6 && !ZPlayer::playerRegistered()) ZPlayer::offerTipMission(CLOUD_TIP);
    if (floorCount() == 8) ZPlayer::offerTipMission(CLUB_TIP);
}

} // namespace

// Depends on the present number of floors, so the price must be read before `AddFloor` and changes
// after it.
std::int64_t ZTowerPage::NewFloorCost() {
    return rules::newFloorPrice(floorCount());
}

// A question with up to two ways to pay. "yes" leads to `BuildNewFloor(0)`, which takes coins, and
// the wide button passes the price in bux.
void ZTowerPage::PromptNewFloor() {
    if (ZPlayer::inTutorial() && floorCount() >= MOST_FLOORS_IN_TUTORIAL) {
        ZDialogQueue::Dlg("You must complete the tutorial missions before building any more floors!");
        return;
    }
    // A cloud save may replace the tower while the question is open; the answer is then void.
    const auto build = [page = Weak(this)](std::int64_t buxCost) {
        if (page.get() == instance) instance->BuildNewFloor(buxCost);
    };
    const auto question =
        ZDialogQueue::ask("Start building a new floor at a cost of " + withThousands(NewFloorCost()) + " coins?\n\n\n ",
                          "no,yes", this, [build] { build(0); });
    // The tutorial leaves the player with the coin price and no button for bux.
    if (ZPlayer::inTutorial()) return;

    // Worked out once and captured by the button, so the sum charged is the sum on its label. The
    // coin price is read again in `BuildNewFloor`.
    const std::int64_t price = rules::buildNowPrice(NewFloorCost());
    ZButton* atOnce =
        question->addWideButton("button_buildnow", "Use bux?       " + withThousands(price), [=] { build(price); });
    // The icon's place follows from the width of the text, so it keeps its distance as the price
    // gains digits. A label 40 wide puts it at 52.5 - 20 = 32.5.
    atOnce->addAt<Sprite>({52.5f - atOnce->label()->textWidth() / 2, 0.5f}, "bux");
}

/// A positive `buxCost` is paid in place of the coins, and finishes the floor at once.
void ZTowerPage::BuildNewFloor(std::int64_t buxCost) {
    // The count before the new floor is added. Both the choice of floor and the time to build it
    // go by this value, while `reportGrowth` counts afresh.
    const int count = floorCount();
    // Three means one floor besides the lobby and the slot. Forcing the type skips the odds, but
    // the pause between applicants and the need for an empty bed in the lobby still hold.
    if (count == 3) TrySpawnVIP(VIPType::Applicant);

    const auto id = pickNextFloor(count);
    if (!id) {
        ZDialogQueue::Dlg("Wow, you've built all the floors! Stay tuned for updates!");
        return;
    }
    // Stands after the choice, so that nobody pays for a floor when none is left, and before the
    // floor is made, so that a failed payment leaves the tower as it was.
    if (!(buxCost > 0 ? ZPlayer::CheckBuxCost(buxCost, true) : ZPlayer::CheckCoinCost(NewFloorCost(), true))) return;

    const auto floor = make<ZFloor>(*id, utcNow() + rules::constructionTime(count));
    AddFloor(floor);
    PXSoundManager::PlaySound("construction");
    reportGrowth();
    // The floor is hurried when it is already part of the tower, and saving comes last so that the
    // payment, the floor and its finished state go to disk together.
    if (buxCost > 0 && !floor->isConstructed()) floor->HurryConstruction();
    ZGame::SaveToDisk();
}

// The cost is asked for once for the question and again for the payment, so the player pays what
// the hurry costs at the moment of the answer.
void ZTowerPage::promptHurry(ZFloor& floor) {
    const std::string price = withThousands(floor.ConstructionHurryCostBux());
    ZDialogQueue::ask("Hurry construction of this floor at a cost of " + price + " bux?", "cancel,hurry", &floor,
                      [&floor] {
                          // While the question was open the floor may have been finished or have
                          // left the tower. In both cases the answer does nothing and costs
                          // nothing.
                          if (floor.isConstructed() || !ZPlayer::owns(&floor)) return;
                          if (!ZPlayer::CheckBuxCost(floor.ConstructionHurryCostBux(), true)) return;
                          PXSoundManager::PlaySound("construction");
                          floor.HurryConstruction();
                      });
}

// The last place belongs to the slot, so a floor goes in just before it: lobby, A, slot becomes
// lobby, A, new, slot. The list must not be empty, as `end() - 1` needs an element.
void ZTowerPage::AddFloor(ZFloor* flr) {
    auto& floors = ZPlayer::floors();
    floors.emplace(floors.end() - 1, flr);
    setStoreys(floors);
    // The last entry is still the slot, now one place higher, and it is brought up to date after
    // the storeys are set.
    floors.back()->UpdateFloor(true);
}

// The old pages are popped before the new one is pushed; the other way round the moving page would
// go with them. The view then turns to the floor by the negative of its `y`.
void ZTowerPage::StartMovingFloor(ZFloor* flr) {
    _movingFloor = flr;
    ZGame::popAllPages();
    ZGame::PushPage(make<ZMoveFloorPage>());
    _zoomY = -flr->y();
}

// Swaps the floor with its neighbour, one step a call. Any `dir` that is not negative counts as
// up. Without a floor being moved the call does nothing.
void ZTowerPage::MoveFloor(int dir) {
    if (!_movingFloor) return;
    // `story` counts from 1 and the list from 0.
    const int from = _movingFloor->story - 1;
    const int to = from + (dir < 0 ? -1 : 1);
    // Keeps the lobby at the front and the slot at the back. With 5 floors the places are 0 to 4
    // and `to` may be 1, 2 or 3.
    if (to < 1 || to > floorCount() - 2) return;

    auto& floors = ZPlayer::floors();
    std::swap(floors[std::size_t(from)], floors[std::size_t(to)]);
    setStoreys(floors);
    PXSoundManager::PlaySound("woosh");
    // Read after `setStoreys`, so that the view follows the floor to its new place.
    _zoomY = -_movingFloor->y();
}

void ZTowerPage::SwapLobby(ZFloor* nLobby) {
    // The reference keeps the old lobby alive after it has left the list, since its visitors and
    // notes are still to be moved.
    const Ref<ZFloor> old = std::exchange(ZPlayer::floors().front(), nLobby);
    // Each visitor keeps the number of the bed it had.
    for (int place = 0; place < old->slotCount(); ++place) {
        if (ZHomlet* visitor = old->GuestAtBed(place)) nLobby->AddHomlet(visitor, Arrival::Settler, place);
    }
    // Notes are tied to a floor, so each kind is put on the new lobby if the old one had it, and
    // then taken off the old one.
    for (const NoteType type : {NoteType::VIP, NoteType::VIPApplicant, NoteType::Rider, NoteType::Video}) {
        if (ZNoteMenu::ContainsNote(type, old)) ZNoteMenu::AddNote(type, nLobby);
        ZNoteMenu::RemoveNote(type, old);
    }
    setStoreys(ZPlayer::floors());
    ZPlayer::setLobbyId(nLobby->floorId());
}

// Refused during a ride, which works on the present car. The rider's note goes first, because a
// new car is made and nothing here brings the rider across.
void ZTowerPage::SwitchLift(int liftIndex) {
    if (_lift->isDriving) return;
    ZNoteMenu::RemoveNote(NoteType::Rider, lobby());
    ZPlayer::setLiftId(liftIndex);
    setLift(make<ZElevator>(liftIndex));
    // The shaft is drawn by the floors one by one, so each has to be told of the new lift.
    for (ZFloor* floor : ZPlayer::floors()) floor->SwitchShaft(liftIndex);
}

// The roof and its stored id change together. The fireworks take their position from the first and
// their colours from the second.
void ZTowerPage::addRoof(ZRoof* roof) {
    setRoof(roof);
    ZPlayer::setRoofId(roof->roofId());
}

} // namespace zorvel
