/*
 * Shows the money counters, the income, the corner buttons and the mission badge over the tower
 * and its pages. UpdateLbls moves the shown numbers towards ZPlayer's in small steps, while
 * RefreshClose fits the buttons to the page stack and the elevator. The mission parts depend on
 * _missionCharId, which ShowMission sets and HideMission clears; UpdateMissionBadge derives what
 * is visible from it and the player's mission. HandleMissionButton starts a mission if none is
 * running, then opens its page.
 */
#include "game/ZHud.h"

#include "engine/Scene.h"
#include "engine/SlicedSprite.h"
#include "foundation/PXSoundManager.h"
#include "foundation/PXUtils.h"
#include "game/ZGame.h"
#include "game/ZMainMenu.h"
#include "game/ZPlayer.h"
#include "residents/ZMissionData.h"
#include "residents/pages/ZMissionInfo.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

/// From the screen's corners.
constexpr Vec2 FIRST_COUNTER{1, 3};
constexpr float INCOME_BELOW_TOP = 20;
constexpr float MISSION_BELOW_TOP = 30;
constexpr float COUNTER_GAP = 2;
constexpr Vec2 GIVER{10, -8};

constexpr double SECONDS_BETWEEN_STEPS = 0.05;
constexpr float SLIDE_SECONDS = 0.35f;

/// A tenth of the gap, and at least 1. Says whether there was a gap.
bool stepTowards(std::int64_t& shown, std::int64_t real) {
    const std::int64_t gap = real - shown;
    // A gap of 250 moves by 25 and one of -7 by -1. Plain division would give 0 for gaps under 10,
    // and the number would never arrive.
    shown += std::abs(gap) < 10 ? (gap > 0) - (gap < 0) : gap / 10;
    // Judged by the gap before the step, so the step that closes it still causes a redraw.
    return gap != 0;
}

} // namespace

ZHud::ZHud() : Singleton(this) {
    setUpdates(Updates::OnStage);
    const Rect whole = screen().rect();
    addAt<SlicedSprite>({whole.x, whole.y}, "hud_bar_sliced", whole.width, marginBottom, Insets{.right = 1, .left = 1})
        ->setAnchor(anchors::BOTTOM_LEFT);
    _coins = addCounter("coin", 3);
    _bux = addCounter("bux", 1);
    _chips = addCounter("chip", 2);
    layOutCounters();

    _income = addAt<Node>({whole.right(), whole.top() - INCOME_BELOW_TOP});
    const auto pill = _income->add<Sprite>("cpm_pill", anchors::TOP_RIGHT);
    _cpmAmt = _income->addAt<ZLabel>({-pill->width() / 2, 0}, "0", anchors::TOP);

    _closeButton = addCornerButton("hud_close");
    _closeButton->SignalRelease.connect(ZGame::PopPage);
    _menuButton = addCornerButton("hud_menu");
    _menuButton->SignalRelease.connect([] { ZGame::PushPage(make<ZMainMenu>()); });
    addMissionButton();
}

// The overlap is how far the label reaches back over its icon.
ZHud::Counter ZHud::addCounter(std::string_view icon, float overlap) {
    return {add<Sprite>(icon, anchors::BOTTOM_LEFT), add<ZLabel>("0", anchors::BOTTOM_LEFT), overlap};
}

Ref<ZButton> ZHud::addCornerButton(std::string_view element) {
    auto button = addAt<ZButton>({screen().halfWidth, -screen().halfHeight}, element);
    button->setAnchor(anchors::BOTTOM_RIGHT);
    return button;
}

void ZHud::addMissionButton() {
    _missionCont = addAt<Node>({-screen().halfWidth, 0});
    _missionBtn = _missionCont->add<ZButton>("missionbadge");
    _missionDoneBtn = _missionCont->add<ZButton>("missionbadgedone");
    // Both buttons share one place and one handler; UpdateMissionBadge shows at most one of them.
    for (ZButton* button : {_missionBtn, _missionDoneBtn}) {
        button->setAnchorX(0);
        button->SignalRelease.connect(this, &ZHud::HandleMissionButton);
    }
    _missionBadge =
        _missionCont->addAt<Sprite>({_missionBtn->width() - 2, _missionBtn->height() / 2 - 3.5f}, "badge_single");
    _missionBadgeLbl = _missionBadge->addAt<ZLabel>({-0.5f, 0}, "", colors::WHITE, colors::CLEAR);
    // Starts without a giver, so the buttons and the count begin hidden.
    HideMission();
}

// Runs again whenever a number changes, because a wider text pushes the counters after it to the
// right.
void ZHud::layOutCounters() {
    Vec2 pen = Vec2{-screen().halfWidth, -screen().halfHeight} + FIRST_COUNTER;
    for (const Counter* counter : {&_coins, &_bux, &_chips}) {
        counter->label->setText(PXUtils::numAbrvStr(counter->shown));
        counter->icon->setPosition(pen);
        // An icon 12 wide with an overlap of 3 puts its label 9 to the right of the icon's left
        // edge.
        pen.x += counter->icon->width() - counter->overlap;
        counter->label->setPosition(pen);
        pen.x += counter->label->textWidth() + COUNTER_GAP;
    }
}

void ZHud::UpdateLbls(bool instant) {
    // Allows at most 20 steps a second, however fast the frames come; an instant update skips the
    // wait.
    if (!instant && scene().time() - _lastUpdate < SECONDS_BETWEEN_STEPS) return;
    _lastUpdate = scene().time();

    bool changed = instant;
    for (auto [counter, real] :
         {std::pair{&_coins, ZPlayer::coins()}, {&_bux, ZPlayer::bux()}, {&_chips, ZPlayer::chips()}}) {
        // Closes the gap before stepTowards sees it, so the counters jump. The income below still
        // moves in steps.
        if (instant) counter->shown = real;
        changed |= stepTowards(counter->shown, real);
    }
    if (changed) layOutCounters();
    if (stepTowards(_dispCPM, _realCPM)) _cpmAmt->setText(std::to_string(_dispCPM));
}

void ZHud::RefreshClose() {
    const bool pageOpen = ZGame::TopPage() != nullptr;
    const bool towerIsFree = !pageOpen && !ZTowerPage::drivingElevator();
    _closeButton->setVisible(pageOpen);
    _menuButton->setVisible(towerIsFree);
    // Unlike the menu button, the income stays visible while the elevator is driven.
    _income->setVisible(!pageOpen);
    // Parked and not hidden, since a button inside a hidden container would still take touches.
    _missionCont->setY(towerIsFree ? screen().halfHeight - MISSION_BELOW_TOP : 2 * screen().height);
}

Rect ZHud::closeArea() const {
    const Vec2 corner = _closeButton->position();
    // The button is anchored at its bottom right, so its area extends left from its position: at x
    // 160 and 20 wide it covers 140 to 160.
    return {corner.x - _closeButton->width(), corner.y, _closeButton->width(), _closeButton->height()};
}

void ZHud::ShowMission(std::string_view charId) {
    // Removes an earlier giver first, so two never stand in the badge.
    HideMission();
    _missionCharId = charId;
    _missionChar = ZHomlet::character(charId);
    _missionChar->setPosition(GIVER);
    _missionCont->addChild(_missionChar);
    // Starts a button's width beyond the left edge, then slides in.
    _missionCont->setX(-screen().halfWidth - _missionBtn->width());
    _missionCont->tween(SLIDE_SECONDS).x(-screen().halfWidth).ease(Ease::Linear);
    // With no mission running the giver is only offering one, which the "new" badge shows.
    _missionBtn->sprite()->setElementByName(ZPlayer::mission() ? "missionbadge" : "missionbadge_new");
    UpdateMissionBadge();
}

void ZHud::HideMission() {
    _missionCharId.reset();
    // The member is already null when the giver leaves the stage.
    if (_missionChar) std::exchange(_missionChar, nullptr)->removeFromContainer();
    UpdateMissionBadge();
}

void ZHud::UpdateMissionBadge() {
    // Without a giver the mission is treated as absent, which hides both buttons and the count
    // even if the player has one.
    const ZMission* mission = _missionCharId ? ZPlayer::mission() : nullptr;
    const bool done = mission && mission->completed;
    const bool counting = mission && !done && mission->isCounted() && mission->count > 0;
    // Also covers a giver whose mission has not been started.
    _missionBtn->setVisible(_missionCharId && !done);
    _missionDoneBtn->setVisible(done);
    _missionBadge->setVisible(counting);
    if (counting) _missionBadgeLbl->setText(std::to_string(mission->count));
}

void ZHud::ShowMissionComplete() {
    UpdateMissionBadge();
    PXSoundManager::PlaySound("missioncomplete");
}

void ZHud::HandleMissionButton() {
    if (!ZPlayer::mission()) {
        // Relies on a giver being set, which holds whenever either button is visible.
        auto candidates = ZMissionData::MissionsWithChar(*_missionCharId);
        std::erase_if(candidates, [](const ZMission* candidate) { return !ZPlayer::ValidateMission(*candidate); });
        // None of this giver's missions suits the player now, so the offer is withdrawn.
        if (candidates.empty()) {
            HideMission();
            return;
        }
        ZPlayer::StartMission(sharedRandom().pick(candidates));
    }
    // The mission is running by now, so the "new" look goes.
    _missionBtn->sprite()->setElementByName("missionbadge");
    ZGame::PushPage(make<ZMissionInfo>(ZPlayer::mission()));
}

} // namespace zorvel
