// Start-up, the frame and the page stack.
#include "game/ZGame.h"

#include "device/PXAdManager.h"
#include "device/PXNotificationManager.h"
#include "device/PXShareManager.h"
#include "device/URLScheme.h"
#include "engine/Scene.h"
#include "foundation/PXSoundManager.h"
#include "foundation/SharedArt.h"
#include "foundation/ZDialogQueue.h"
#include "game/SaveStore.h"
#include "game/ZCalendar.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "online/PXGlobalEvent.h"
#include "online/PXSync.h"
#include "online/ZGlobalEvent.h"
#include "online/ZSyncItems.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZCostumeTable.h"
#include "residents/pages/ZMissionInfo.h"
#include "tower/CustomerPool.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

/// The top of the sky, which goes on above the skyline's picture.
constexpr Color NIGHT = Color::rgb(0x0b, 0x0a, 0x1f);
// In seconds of realTime.
constexpr double SECONDS_BETWEEN_MUSIC_CHECKS = 1;

std::unique_ptr<Scene> makeScene() {
    auto made = std::make_unique<Scene>(displayScaleFor(host().screenSize()));
    made->setBackground(NIGHT);
    loadSharedArt();
    return made;
}

} // namespace

/// Each is reached through its own `instance`.
struct ZGame::Services {
    // Members are built from the top down and destroyed from the bottom up, so the order here is
    // also the order of start-up.
    PXSoundManager sound{ZCalendar::currentEventName};
    ZCostumeTable costumes;
    ZCharacterTable characters;
    ZFloorMarks floorMarks;
    ZPlayer player;
    Ref<ZNoteMenu> notes = make<ZNoteMenu>();
    // Empty until buildTowerPage fills it, because its size is the number of floors, known only
    // once a save is loaded. A replaced tower gets a new pool in the same place.
    std::optional<CustomerPool> customers;
    PXAdManager ads;
    PXShareManager share;
    URLScheme links;
    PXSync sync;
    PXSyncItems inbox;
    ZSyncItems gifts;
    PXGlobalEvent club;
    ZGlobalEvent clubEvent;
};

// The HUD and the dialog queue come before loadGame, which may queue messages and push a page, and
// showing a page calls on ZHud::instance.
ZGame::ZGame()
    : Singleton(this),
      _scene(makeScene()),
      _stage(_scene->addStage()),
      _pageStage(_scene->addStage()),
      _hudStage(_scene->addStage()),
      _dlgStage(_scene->addStage()),
      _services(std::make_unique<Services>()) {
    _hudStage.add<ZHud>();
    // Counts touches into tp, by which OnCloudData later judges whether a cloud save has been
    // played more than this one.
    _dlgStage.add<ZDialogQueue>()->SignalTouch.connect([] { ZPlayer::setTp(ZPlayer::tp() + 1); });

    PXGlobalEvent::loadEventDetails();
    loadGame();
    buildTowerPage();
    ZSyncItems::triggerNote();
    // Track 0 plays during a season; otherwise any track from 0 to NUM_TRACKS - 1.
    PXSoundManager::PlayMusicTrack(ZCalendar::CurrentEvent() ? 0 : sharedRandom().below(PXSoundManager::NUM_TRACKS));
    goOnline();
    URLScheme::SetCallback(HandleUrl);
    _scene->endFrame();
}

ZGame::~ZGame() = default;

void ZGame::loadGame() {
    const auto [save, wasDamaged] = SaveStore::load();
    if (wasDamaged) {
        ZDialogQueue::Dlg(
            save ? "Your saved game was damaged, so your tower is back at its last good save. The damaged one has been "
                   "kept."
                 : "Your saved game was damaged, so a new tower has been started. The damaged one has been kept.");
    }
    // What ZPlayer::load returns is reported as earnings made while away. A missing save is
    // replaced by the defaults of PlayerSave.
    CoinsEarnedDlg(ZPlayer::load(save.value_or(PlayerSave())));
    // Overwrites the damaged text under SAVE_KEY, so the next start does not report the same
    // damage again.
    if (wasDamaged) SaveToDisk();
    if (save) return;
    // A new game opens on its first mission. The tower page does not exist yet, which showTopPage
    // allows for.
    PushPage(make<ZMissionInfo>(ZPlayer::mission()));
    ZHud::instance->UpdateLbls(true);
}

void ZGame::buildTowerPage() {
    _services->customers.emplace(ZPlayer::floors().size());
    _towerPage = make<ZTowerPage>();
    showTopPage();
    PXAdManager::Init();
    PXNotificationManager::CancelAllNotifications();
    TimeCheck();
    HolidayCheck();
    ZPlayer::CheckFriendMeta(false);
}

// The order matters: pages and the old tower go while the old player's data is still loaded, and
// only then does ZPlayer::load put the new data in its place.
void ZGame::replaceTower(const PlayerSave& save) {
    popAllPages();
    std::exchange(instance->_towerPage, nullptr)->Teardown();
    ZNoteMenu::instance->removeAllChildren();
    ZHud::instance->HideMission();

    ZPlayer::load(save);
    SaveToDisk();
    // The adopted save has just been stored, so the copy to fall back on is now this tower and not
    // the replaced one.
    SaveStore::markGood();
    instance->buildTowerPage();
    ZHud::instance->UpdateLbls(true);
}

void ZGame::frame(const FrameInput& input) {
    _scene->beginFrame(input);
    for (const std::string& link : input.links) URLScheme::onOpenUrl(link);
    if (ZPage* page = TopPage()) page->Update();
    // The tower rests while a page covers it, because showTopPage then takes it off the stage.
    if (_towerPage->isOnStage()) _towerPage->Update();

    if (realTime() - _lastMusicCheckTime >= SECONDS_BETWEEN_MUSIC_CHECKS) {
        _lastMusicCheckTime = realTime();
        PXSoundManager::CheckTrackComplete();
    }
    if (input.backKey) handleBackKey();

    PXShareManager::captureIfAsked();
    // Runs after the updates and the back key, so several requests in one frame make a single save
    // that holds all their changes.
    if (std::exchange(_saveIsDue, false)) SaveToDisk();
    _scene->endFrame();
}

void ZGame::draw(Renderer& renderer) {
    _scene->draw(renderer);
}

// Goes from the front backwards: a showing ad swallows the key, then the current dialog gets it,
// then the top page closes, and only the bare tower asks about quitting.
void ZGame::handleBackKey() {
    if (PXAdManager::isShowing()) return;
    if (ZDialog* dialog = ZDialogQueue::currentDialog()) {
        dialog->HandleBackBtn();
    } else if (TopPage()) {
        PopPage();
    } else {
        ZDialogQueue::ask("Would you like to quit?", "Cancel,Quit", this, [this] {
            leaveGame();
            host().quit();
        });
    }
}

ZPage* ZGame::TopPage() {
    return instance->_pageStack.empty() ? nullptr : instance->_pageStack.back().get();
}

void ZGame::PushPage(ZPage* page) {
    if (ZPage* covered = TopPage()) covered->Pushed();
    instance->_pageStack.emplace_back(page);
    // The page is on the stage before its Start runs.
    instance->showTopPage();
    page->Start();
}

void ZGame::PopPage() {
    ZPage* page = TopPage();
    if (page) page->RemovedFromStack();
    // Erased by value, so the null from an empty stack removes nothing.
    std::erase(instance->_pageStack, page);
    instance->showTopPage();
    if (ZPage* uncovered = TopPage()) uncovered->Popped();
}

void ZGame::closePage(const ZPage* page) {
    if (page == TopPage()) PopPage();
}

void ZGame::replacePage(ZPage* page) {
    // A page beneath is uncovered for a moment and receives Popped, then Pushed.
    PopPage();
    PushPage(page);
}

void ZGame::popAllPages() {
    while (TopPage()) PopPage();
}

void ZGame::showTopPage() {
    _pageStage.removeAllChildren();
    ZPage* top = TopPage();
    if (top) _pageStage.addChild(top);
    ZHud::instance->RefreshClose();

    // Null while loadGame opens a new game's mission page; buildTowerPage calls again once the
    // tower is made.
    if (!_towerPage) return;
    // With two pages open the tower stays hidden, even if the top one would let it show.
    const bool towerShows = !top || (_pageStack.size() == 1 && !top->hidesTower());
    towerShows ? _stage.addChild(_towerPage) : _towerPage->removeFromContainer();
}

void ZGame::SaveToDisk() {
    if (!instance->_deleteGame) SaveStore::store(ZPlayer::ToBlock());
}

void ZGame::deleteGame() {
    prefs().clear();
    // Stops SaveToDisk and makes leaveGame return at once, so that neither writes the old game
    // back into the cleared preferences.
    instance->_deleteGame = true;
}

} // namespace zorvel
