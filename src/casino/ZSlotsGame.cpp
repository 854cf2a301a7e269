/*
 * Runs a slot machine whose result is simply where its drums come to rest. The constructor
 * collects the icons that the art set has and builds the reels from their count. A paid start
 * gives each reel a speed, Update() steps them every frame, and once all are at rest SpinFinish()
 * reads the front icons and pays. The _spinning flag ties these together: it blocks a second start
 * and makes the finish run once a spin.
 */
#include "casino/ZSlotsGame.h"

#include "engine/Scene.h"
#include "foundation/PXSoundManager.h"
#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "residents/ZMission.h"

namespace zorvel {
namespace {

constexpr float PAY_ICON_SCALE = 0.5f;
constexpr float PAY_ROW_HEIGHT = 12.8f;
constexpr float PAY_COLUMN_X[] = {-59, 7};
constexpr float PAY_GAP_ABOVE_REELS = 3;
constexpr Vec2 PAY_LABEL_OFFSET{-4, 2};

// In degrees a second; each reel is a fifth faster than the one before, and so stops later.
constexpr float SLOWEST_SPIN = 7200.0f / 7;
constexpr float FASTEST_SPIN = 9000.0f / 7;
constexpr float SPEED_STEP = 0.2f;

constexpr int SLOTS_TUTORIAL_MISSION = 4;

/// The tutorial needs a win, so it never takes the last chip.
bool isTutorialSpin() {
    const ZMission* mission = ZPlayer::mission();
    return ZPlayer::chips() == 1 && ZPlayer::tutMissionId() == SLOTS_TUTORIAL_MISSION && mission && !mission->completed;
}

} // namespace

ZSlotsGame::ZSlotsGame(ZFloor* flr, bool freeplay)
    : CasinoPage(flr, {.gameType = "Slots",
                       .baseArt = "reelcover",
                       .animation = "slots_animation",
                       .startButton = "slotspin",
                       .betTapRestoresSize = true}) {
    // The wild icon goes in first because its number is used as an index into this list.
    _icons.push_back(atlases().get(slotIconName(slots::WILD)));
    for (int icon = 1; icon < slots::MOST_ICONS; ++icon) {
        // A missing icon is skipped, and later code takes an index for the icon's number. The art
        // must therefore number its icons without gaps; a smaller set just ends sooner.
        if (Element still = atlases().find(slotIconName(icon))) _icons.push_back(std::move(still));
    }
    for (int i = 0; i < slots::NumReels; ++i) {
        const auto reel = _reels[std::size_t(i)] = add<Reel>("reelbg" + std::to_string(i), int(_icons.size()));
        // Places three reels side by side at minus one width, 0 and one width.
        reel->setX(float(i - 1) * reel->background()->width());
    }
    addBaseArt();
    addStartButton();
    addChild(_payCont);
    addAnimation();
    open(freeplay);
}

void ZSlotsGame::CreatePayouts() {
    const int iconCount = int(_icons.size());
    // Rounds up, so the left column takes the odd icon: nine icons give five rows, with 0 to 4 on
    // the left and 5 to 8 on the right.
    const int rowsPerColumn = (iconCount + 1) / 2;
    // Height of the wild row. The icon rows go down from it, and the lowest ends up exactly the
    // gap above the reels.
    const float top =
        _reels[0]->background()->height() / 2 + PAY_GAP_ABOVE_REELS + PAY_ROW_HEIGHT * float(rowsPerColumn);

    const std::string wildText = "1x     WILD! " + std::to_string(slots::WILD_PAY * bet());
    addPayRow(slots::WILD, wildText, {-scene().font().width(wildText) / 2, top});
    for (int icon = 0; icon < iconCount; ++icon) {
        addPayRow(icon, "3x     " + withThousands(slots::linePay(icon) * bet()),
                  {PAY_COLUMN_X[icon / rowsPerColumn], top - PAY_ROW_HEIGHT * float(icon % rowsPerColumn + 1)});
    }
}

void ZSlotsGame::addPayRow(int icon, const std::string& text, Vec2 position) {
    // The icon stands in the gap that the text leaves for it.
    _payCont->addAt<Sprite>(position, _icons[std::size_t(icon)], Vec2{-0.4f, 0})->setScale(PAY_ICON_SCALE);
    const auto label = _payCont->addAt<ZLabel>(position + PAY_LABEL_OFFSET, text, anchors::BOTTOM_LEFT);
    _payCont->addAt<Sprite>(label->position() + Vec2{label->textWidth(), 2}, "bux_single", anchors::BOTTOM_LEFT);
}

void ZSlotsGame::HandleChipCostButton() {
    // A press during a spin goes on to the base class, so the tutorial message shows only between
    // spins.
    if (!_spinning && ZPlayer::tutMissionId() >= 0) {
        ZDialogQueue::Dlg("You must finish the tutorial to increase your bets!");
        return;
    }
    CasinoPage::HandleChipCostButton();
}

void ZSlotsGame::HandleStartButton() {
    if (_spinning || !payForPlay(isTutorialSpin())) return;
    _spinning = true;

    const float speed = sharedRandom().range(SLOWEST_SPIN, FASTEST_SPIN);
    // The step is a fifth of the first reel's speed: at 1100 degrees a second the reels get 1100,
    // 1320 and 1540.
    for (std::size_t i = 0; i < _reels.size(); ++i) _reels[i]->spin(speed * (1 + SPEED_STEP * float(i)));
    PXSoundManager::PlayLoop("Slots/spin");
    PXSoundManager::PlaySound("Slots/spinbutton");
    fadeOutStartButton();
}

void ZSlotsGame::Update() {
    CasinoPage::Update();
    if (!_spinning) return;
    for (Reel* reel : _reels) reel->step(scene().deltaTime());
    // Tested after every reel has moved, so the spin ends in the same frame in which the last one
    // stops.
    if (std::ranges::all_of(_reels, &Reel::isAtRest)) SpinFinish();
}

void ZSlotsGame::SpinFinish() {
    _spinning = false;
    PXSoundManager::StopLoop();
    std::array<int, slots::NumReels> icons;
    std::ranges::transform(_reels, icons.begin(), &Reel::frontIcon);
    // A pay of 0 is a loss, which passes without a message.
    if (const int pay = slots::pay(icons)) Payout("Congratulations! ", pay);
    showStartButton();
}

void ZSlotsGame::HandleRemovedFromStage() {
    // A spin cut short by leaving does not get to SpinFinish(), so the looping sound has to be
    // stopped here.
    PXSoundManager::StopLoop();
}

} // namespace zorvel
