// A floor's life: its save, its update, its construction and what it shows.
#include "tower/ZFloor.h"

#include <fmt/core.h>

#include "casino/CasinoPage.h"
#include "engine/Random.h"
#include "feed/ZCHPost.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZMission.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr Vec2 BAR_TOP_RIGHT{Storey::FloorWidth, Storey::FloorHeight};
constexpr Vec2 NOTE{120, 38.5f};
constexpr Vec2 ROOM_CENTRE{64, 24};
constexpr float EMPTY_BED_ALPHA = 0.3f;

/// The opening date of a floor that was hurried: long past, but not yet announced.
constexpr Ticks JUST_HURRIED = 1;

// Adds in 64 bits and caps the result, so 2,147,483,000 + 1,000 gives 2,147,483,647 instead of
// overflowing.
int saturatingSum(int a, int b) {
    return int(std::min<std::int64_t>(std::int64_t(a) + b, std::numeric_limits<int>::max()));
}

} // namespace

ZFloor::ZFloor(const FloorSave& save)
    : Storey(save, ZPlayer::liftId()),
      _tiers(save.tiers),
      _stockingTier(save.stockingTier),
      _stockingStartTime(save.stockingStartTime),
      _lastFreePlayDay(save.lastFreePlayDay),
      _chipsSpent(save.chipsSpent),
      _buxWon(save.buxWon),
      _timeLeftBadge(_frame->addAt<SlicedSprite>(BAR_TOP_RIGHT, "timebadge", 10, 9, Insets{.right = 1, .left = 1})),
      _timeLeftLbl(_frame->addAt<ZLabel>(BAR_TOP_RIGHT, "", anchors::TOP_RIGHT)) {
    _timeLeftBadge->setAnchor(anchors::TOP_RIGHT);
    for (std::size_t bed = 0; bed < _stays.size(); ++bed) {
        _stays[bed] = {save.slots[bed].checkoutTime, save.slots[bed].stayHours};
    }
    // The base constructor cannot reach this class's `tick`, so the first update waits until
    // tiers, stays and labels are in place.
    UpdateFloor(true);
}

FloorSave ZFloor::toSave() const {
    FloorSave save{.floorId = floorId(),
                   .openDate = _openDate,
                   .level = _level,
                   .stockingTier = _stockingTier,
                   .stockingStartTime = _stockingStartTime,
                   .lastFreePlayDay = _lastFreePlayDay,
                   .chipsSpent = _chipsSpent,
                   .buxWon = _buxWon,
                   .tiers = _tiers};
    for (std::size_t i = 0; i < _residents.size(); ++i) {
        if (!_residents[i]) continue;
        // Only the first slots have a stay; those beyond the array are saved with an empty one.
        const Stay stay = i < _stays.size() ? _stays[i] : Stay{};
        save.slots[i] = {_residents[i]->toSave(), _residents[i]->vipType, stay.checkoutTime, stay.hours};
    }
    return save;
}

void ZFloor::tick() {
    // After `HideShaft` the floor stands still: no sales, notes or labels until the shaft is
    // visible again.
    if (!_shaft->isVisible()) return;
    openForBusiness();
    // Offers and greetings wait until the player can attend to them.
    if (isOnStage() && !ZTowerPage::drivingElevator() && isConstructed()) {
        offerFreePlay();
        unlockCharacter();
    }

    std::optional<std::int64_t> secondsLeft;
    if (isBusiness(ftype())) {
        sell();
        const Ticks left = orderTimeLeft();
        // Rounds up, so the last fraction of a second still shows as 1 and not as 0.
        if (left > 0) secondsLeft = (left + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
        // An order whose time is up stays in `_stockingTier` until it is restocked, and the note
        // asks the player to do that.
        if (left <= 0 && _stockingTier >= 0) SetNote(NoteType::Stock);
    } else if (const int bed = nextBedToLeave(); ftype() == FloorType::Hotel && bed >= 0) {
        if (isDue(bed)) SetNote(NoteType::Coin);
        if (!isDue(bed)) secondsLeft = (CheckoutAtBed(bed) - utcNow()) / TICKS_PER_SECOND;
    } else if (ftype() == FloorType::Lobby && AllBedsEmpty()) {
        // With nobody left in the lobby, no VIP can be waiting, so both kinds of note go.
        ZNoteMenu::RemoveNote(NoteType::VIPApplicant, this);
        ZNoteMenu::RemoveNote(NoteType::VIP, this);
    }
    // Comes after the other cases so that the construction countdown replaces whatever they set.
    if (!isConstructed()) secondsLeft = (_openDate - utcNow()) / TICKS_PER_SECOND;

    switchLights();
    moveWalkers();
    // What is above also runs for floors scrolled out of sight. The labels below can wait, since a
    // storey is force-updated when it comes back into view.
    if (!isVisible()) return;
    CheckPlayersClub();
    showStatus();
    showTimeLeft(secondsLeft);
}

void ZFloor::HideShaft() {
    _shaft->setVisible(false);
    _frame->setVisible(false);
    ClearNote();
    for (Node* person : _room->peopleLayer->children()) person->setVisible(false);
}

void ZFloor::openForBusiness() {
    if (finishConstruction()) ZCHPost::publish(CHEventType::NewFloor, ZPlayer::RandTowerHml(), _info);
    // A date of 0 means that the opening has been announced, so the dialog comes once. A hurried
    // floor's date of 1 is past but above 0, and still passes.
    if (_openDate > 0 && _openDate < utcNow()) {
        _openDate = 0;
        ZDialogQueue::Dlg(fmt::format("Your new \"{}\" floor has finished construction!", name()));
    }
}

void ZFloor::offerFreePlay() {
    // The offer needs a casino with stock, no offer already showing and no tutorial; the next line
    // limits it to one a day in local time.
    if (ftype() != FloorType::Casino || _freeplayOverlay || stockedTiers() == 0 || ZPlayer::inTutorial()) return;
    if (_lastFreePlayDay == dayNumber(localNow())) return;
    _freeplayOverlay = add<FASprite>("freeplay");
    _freeplayOverlay->setAnchor(anchors::BOTTOM_LEFT);
}

// Uses up the day's free play. The day is noted before the game opens, and the result is true even
// if no page could be made for it.
bool ZFloor::CheckFreePlay() {
    if (!_freeplayOverlay) return false;
    _lastFreePlayDay = dayNumber(localNow());
    std::exchange(_freeplayOverlay, nullptr)->removeFromContainer();
    if (const auto game = makeCasinoPage(this, true)) ZGame::replacePage(game);
    return true;
}

void ZFloor::recordBet(int chips) {
    _chipsSpent = saturatingSum(_chipsSpent, chips);
}

void ZFloor::recordWin(int bux) {
    _buxWon = saturatingSum(_buxWon, bux);
}

void ZFloor::unlockCharacter() {
    // A floor welcomes its character once a run, even when an adopted cloud save has not met it.
    if (!_info.character || ZFloorMarks::charFound(_info) || ZPlayer::hasCharacter(*_info.character)) return;
    const ZCharacter& character = *ZCharacterTable::instance->characterById(*_info.character);
    ZPlayer::characters().push_back(character.id);
    ZFloorMarks::setCharFound(_info);

    const auto welcome =
        ZDialog::create("You've unlocked a new Zorvel Character! Welcome to the tower, " + character.name + "!",
                        "continue", false, ZParticleEffect::Confetti);
    welcome->AddHomlet(ZHomlet::character(character.id));
    ZDialogQueue::addDialog(welcome);
}

void ZFloor::switchLights() {
    // A business goes dark when no tier has stock, a hotel when no bed is taken; other types stay
    // lit.
    const bool dark = isBusiness(ftype()) ? stockedTiers() == 0 : ftype() == FloorType::Hotel && AllBedsEmpty();
    // Going on only when the state changes keeps the closing post below from being tried at every
    // update.
    if (dark == _lightsOut->isVisible()) return;
    _lightsOut->setVisible(dark);
    _extRight->setElementByName(dark ? "exteriorright_nightoff" : "exteriorright_night");
    // A floor that is being loaded has no place in a tower yet, and its closing is no news.
    if (dark && container() && realTime() > 1 && sharedRandom().oneIn(10)) {
        ZCHPost::publish(CHEventType::FloorClosed, GuestAtBed(0), _info);
    }
}

void ZFloor::showStatus() {
    showLevel();
    if (ftype() == FloorType::None) {
        // The empty slot has no level, so its label shows the price of building there and replaces
        // what `showLevel` wrote.
        _lvlLbl->setText(withThousands(ZTowerPage::NewFloorCost()));
    } else if (isBusiness(ftype())) {
        for (int tier = 0; tier < rules::TIERS; ++tier) {
            const bool stocked = StockForTier(tier) > 0;
            // A tier with neither stock nor a worker shows no icon.
            statusIcon(tier).setVisible(stocked || GuestAtBed(tier));
            // Stock comes before ordering: a tier that still has goods stays green even while it
            // is being stocked, and yellow means that it has none but an order is running.
            statusIcon(tier).setElementByName(stocked                 ? "floor_bar_prodstatus_green"
                                              : tier == _stockingTier ? "floor_bar_prodstatus_yellow"
                                                                      : "floor_bar_prodstatus_red");
        }
        showStars();
    } else {
        for (int slot = 0; slot < slotCount(); ++slot)
            statusIcon(slot).setAlpha(GuestAtBed(slot) ? 1 : EMPTY_BED_ALPHA);
        if (ftype() == FloorType::Lobby) _lvlLbl->setText(HasEmptyBed() ? "" : "FULL!");
    }
}

void ZFloor::showTimeLeft(std::optional<std::int64_t> seconds) {
    _timeLeftLbl->setText(seconds ? PXUtils::secondsToString(*seconds) : "");
    _timeLeftBadge->setWidth(_timeLeftLbl->textWidth());
    // Countdown and level label share the right end of the bar, so just one shows, and the name
    // makes room for that one.
    _lvlLbl->setVisible(!seconds);
    keepNameClearOf((seconds ? _timeLeftLbl : _lvlLbl)->textWidth());
}

void ZFloor::SetNote(NoteType type) {
    // The first note stays until `ClearNote`, which lets `tick` ask for one at every update
    // without piling them up.
    if (_note) return;
    _note = _frame->addAt<ZNote>(NOTE, type, this);
    // Brings the right wall back in front of the note just added.
    _extRight->moveToFront();
    // The cast to void gives both branches the same type, as the conditional operator requires.
    _note->SignalRelease.connect(this, [this, type] { type == NoteType::Coin ? Checkout() : void(Restock()); });
    ZNoteMenu::AddNote(type, this);
}

void ZFloor::ClearNote() {
    // Emptying `_note` first leaves the floor ready for another note, while the local reference
    // keeps the old one alive for the two calls below.
    if (const Ref<ZNote> note = std::move(_note)) {
        note->removeFromContainer();
        ZNoteMenu::RemoveNote(note->noteType, this);
    }
}

void ZFloor::rain(ZParticleEffect effect, std::int64_t count) {
    if (!isVisible() || !container() || !ZTowerPage::instance) return;
    ZTowerPage::instance->ParticleEffect(localToGlobal(ROOM_CENTRE), effect, count);
}

void ZFloor::HurryConstruction() {
    _openDate = JUST_HURRIED;
    UpdateFloor(true);
}

void ZFloor::ReduceConstructionTime(Ticks ticks) {
    // Stops at 1 and not at 0, which would count as already announced and suppress the dialog.
    _openDate = std::max(_openDate - ticks, JUST_HURRIED);
    UpdateFloor(true);
}

void ZFloor::UpgradeFloor() {
    ++_level;
    UpdateFloor(true);
    ZMission::reportDone(MissionType::UpgradeFloor, floorId());
}

bool ZFloor::takeMinuteOff() {
    const int bed = ftype() == FloorType::Hotel ? nextBedToLeave() : -1;
    // Takes the first wait that applies: construction, then the next guest to leave, then a
    // running order. Moving an order's start back by a minute brings its end a minute nearer.
    Ticks* moment = !isConstructed()      ? &_openDate
                    : bed >= 0            ? &_stays[std::size_t(bed)].checkoutTime
                    : orderTimeLeft() > 0 ? &_stockingStartTime
                                          : nullptr;
    if (!moment) return false;
    *moment = std::max<Ticks>(*moment - TICKS_PER_MINUTE, 1);
    UpdateFloor(true);
    return true;
}

// Leaves the floor as if a long time had passed: stock sold, order gone, hotel beds empty. The
// loop's condition keeps it from touching the residents of other types.
void ZFloor::TimeHack() {
    for (auto& tier : _tiers) tier.stock = 0;
    _stockingTier = -1;
    ClearNote();
    for (int bed = 0; bed < HotelRoomSize && ftype() == FloorType::Hotel; ++bed) emptyBed(bed);
}

// The moment when the floor next needs attention. The order of the cases matters: construction
// hides everything else, and a running order counts before any stock. 0 stands for a floor with
// nothing to wait for.
Ticks ZFloor::emptyDate() const {
    if (!isConstructed()) return _openDate;
    // The last guest's checkout decides, not the next one's.
    if (ftype() == FloorType::Hotel) return std::ranges::max(_stays, {}, &Stay::checkoutTime).checkoutTime;
    if (!isBusiness(ftype())) return 0;
    if (_stockingTier >= 0) return utcNow() + orderTimeLeft();
    if (stockedTiers() == 0) return 0;

    Ticks longest = 0;
    for (int tier = 0; tier < rules::TIERS; ++tier) {
        // Counts one sale period more than there are units: 10 units of tier 2, at 15 seconds
        // each, give 11 * 15 = 165 seconds. The tiers sell side by side, so the slowest one
        // decides.
        longest = std::max(longest, rules::salePeriod(tier) * (StockForTier(tier) + 1));
    }
    return utcNow() + longest;
}

} // namespace zorvel
