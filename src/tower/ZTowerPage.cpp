// The tower page's frame and its taps.
#include "tower/ZTowerPage.h"

#include "engine/Screen.h"
#include "feed/ZCHList.h"
#include "foundation/PXSoundManager.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "online/ZSyncItems.h"
#include "tower/pages/ZHotelFloorInfo.h"
#include "tower/pages/ZLobbyFloorInfo.h"
#include "tower/pages/ZStockFloorInfo.h"
#include "tower/pages/ZUpgradesMenu.h"

namespace zorvel {
namespace {

constexpr std::uint32_t FRAMES_BETWEEN_INCOME_SUMS = 30;
constexpr std::uint32_t FRAMES_BETWEEN_SPAWNS = 60;

void openUpgrades(int tab) {
    PXSoundManager::PlaySound("menuClick");
    ZGame::PushPage(make<ZUpgradesMenu>(tab));
}

} // namespace

ZTowerPage::ZTowerPage() : TowerView(ZPlayer::liftId(), ZPlayer::roofId()), Singleton(this) {
    _liftArrow = _floorCont->add<FASprite>("arrow");
    _liftArrow->setVisible(false);
    setStoreys(ZPlayer::floors());
    ZPlayer::floors().back()->UpdateFloor(true);

    ZNoteMenu* notes = ZNoteMenu::instance;
    notes->setPosition(-screen().halfWidth, ZHud::marginBottom - screen().halfHeight);
    notes->TapCallback.connect(this, &ZTowerPage::HandleNoteTapped);
    addChild(notes);

    _liftControls = add<LiftControls>();
    _liftControls->SignalSteer.connect(this, [this](LiftDirection direction) {
        _lift->direction = direction;
        if (direction != LiftDirection::None) PXSoundManager::PlaySound("menuClick");
    });
}

void ZTowerPage::Teardown() {
    EndElevatorControl();
    _lift->dropRider();
    stopTweens();
    removeFromContainer();
    // The bar is not made by this page and may outlive it; a connection left behind would call a
    // page that has gone.
    ZNoteMenu::instance->TapCallback.disconnect(this);
    // Makes drivingElevator() answer false until another page takes over.
    instance = nullptr;
}

ZFloor* ZTowerPage::lobby() {
    return ZPlayer::floors().front();
}

void ZTowerPage::Update() {
    checkFireworks();
    stepLift();
    scroll(_lift->isDriving);
    ZNoteMenu::Update();

    // A sum that falls due during a ride is skipped, not made up afterwards; the same goes for the
    // spawners below.
    if (_tick % FRAMES_BETWEEN_INCOME_SUMS == 0 && !_lift->isDriving) {
        float income = 0;
        for (const ZFloor* floor : ZPlayer::floors()) income += floor->CPM();
        ZHud::instance->SetCPM(int(income));
    }
    if (_tick % FRAMES_BETWEEN_SPAWNS == 0 && !_lift->isDriving) runSpawners();
    updateStoreys();
}

void ZTowerPage::ZoomOut(bool zout) {
    setZoomedOut(zout);
    ZNoteMenu::instance->setVisible(!zout);
}

void ZTowerPage::handleTap(Vec2 point) {
    if (_lift->bg()->contains(point)) {
        _lift->HasRider() ? StartElevatorControl() : openUpgrades(ZUpgradesMenu::pageElevators);
    } else if (_roof->globalToLocal(point).y > 0) {
        // The roof's origin is at its bottom edge, so a tap anywhere above that counts, even
        // beyond the roof's own picture.
        openUpgrades(ZUpgradesMenu::pageRoofs);
    } else if (Storey* storey = storeyAt(point)) {
        // The cast holds because the storeys come from the player's list of ZFloors.
        tapFloor(static_cast<ZFloor&>(*storey), point);
    }
}

// The first case that fits takes the tap, so the order matters. Free play comes before all else. A
// search is tried before construction is looked at, so hidden things can be found on an unfinished
// floor too, and a find opens no page.
void ZTowerPage::tapFloor(ZFloor& floor, Vec2 point) {
    if (floor.CheckFreePlay()) return;

    if (floor.ftype() == FloorType::None) {
        PromptNewFloor();
    } else if (floor.TouchSearch(point)) {
        PXSoundManager::PlaySound("found");
    } else if (!floor.isConstructed()) {
        promptHurry(floor);
    } else if (floor.ftype() == FloorType::Lobby) {
        ZGame::PushPage(make<ZLobbyFloorInfo>(&floor));
    } else if (floor.ftype() == FloorType::Hotel) {
        floor.note() ? floor.Checkout() : ZGame::PushPage(make<ZHotelFloorInfo>(&floor));
    } else if (floor.note() && floor.stockedTiers() == rules::TIERS - 1) {
        // With just one tier empty, a tap on a floor with a note delivers straight away, which can
        // complete the stock and earn the bonus. With more tiers empty the page opens instead.
        floor.Restock();
    } else {
        ZGame::PushPage(make<ZStockFloorInfo>(&floor));
    }
}

void ZTowerPage::HandleNoteTapped(ZNote* note) {
    if (_lift->isDriving || !note->isShown()) return;
    ZFloor* floor = note->floor();
    ZNoteMenu::RemoveNote(note->noteType, floor);

    switch (note->noteType) {
    case NoteType::VIP:
    case NoteType::VIPApplicant: return ZGame::PushPage(make<ZLobbyFloorInfo>(lobby()));
    case NoteType::Chatterly: return ZGame::PushPage(make<ZCHList>());
    case NoteType::Video: return offerVideo();
    case NoteType::Fireworks: return HandleFireworksNote();
    // The removal above is all that a tap on this one does.
    case NoteType::Quickstock: return;
    case NoteType::Gift: return ZSyncItems::HandleNoteTapped();
    case NoteType::Rider:
        // With the car at the bottom and a rider aboard, the ride begins. Otherwise the note acts
        // like the remaining kinds and scrolls to its floor, if it has one.
        if (_lift->y() == 0 && _lift->HasRider()) return StartElevatorControl();
        [[fallthrough]];
    default:
        if (floor) setZoomY(floor->y());
    }
}

} // namespace zorvel
