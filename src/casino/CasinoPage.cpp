/*
 * Builds what the casino games share on the page and moves chips and bux for them. A game's
 * constructor calls the add methods and then open, which draws the first bet, gives up the art
 * lease and may start a free play. From then on a game charges through payForPlay and reports a
 * win through Payout. Both read _gameLvl, which the bet button changes only between plays, so that
 * a win is paid at the bet that was charged.
 */
#include "casino/CasinoPage.h"

#include <fmt/core.h>

#include <cmath>

#include "casino/ZBlackJackGame.h"
#include "casino/ZPokerGame.h"
#include "casino/ZSlotsGame.h"
#include "device/PXAnalyticsManager.h"
#include "device/PXShareManager.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "feed/ZCHPost.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "online/ZFriend.h"
#include "online/ZGlobalEvent.h"
#include "residents/ZMission.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr float START_BUTTON_Y = -70;
constexpr float BET_BUTTON_Y = -4;
constexpr float BET_BUTTON_GAP = 2;
constexpr Vec2 BET_LABEL_OFFSET{-0.5f, 4.5f};
constexpr float BET_LABEL_SCALE = 1.5f;
// Update floors a sine, which in practice gives 0 or -1, so the button jumps between full size and
// 0.95 about every 31 ticks instead of swinging.
constexpr float PULSE_STEP = 0.05f;
constexpr float START_FADE_SECONDS = 0.5f;

} // namespace

Ref<ZPage> makeCasinoPage(ZFloor* floor, bool freeplay) {
    switch (floor->subtype()) {
    case FloorSubType::Poker: return make<ZPokerGame>(floor, freeplay);
    case FloorSubType::Slots: return make<ZSlotsGame>(floor, freeplay);
    case FloorSubType::Blackjack: return make<ZBlackJackGame>(floor, freeplay);
    default: return nullptr;
    }
}

// _floor and _style are declared before _art, so they are set by the time setPath reads them here.
// The shade is the first child and so lies behind what the game adds.
CasinoPage::CasinoPage(ZFloor* floor, const Style& style) : _floor(floor), _style(style), _art("Atlases/" + setPath()) {
    addChild(makeShade(0.8f));
}

std::string CasinoPage::setPath() const {
    return fmt::format("{}/{}", _style.gameType, _floor->info().game);
}

void CasinoPage::playSetSound(std::string_view name) const {
    PXSoundManager::PlaySound(fmt::format("{}/{}", setPath(), name));
}

void CasinoPage::addBaseArt() {
    const auto art = add<FASprite>(_style.baseArt);
    // The sprite is centred and y points up, so art of 200 by 100 has its top left corner at
    // (-100, 50). addAnimation reads this, so the base art must come first.
    _artCorner = {-art->width() / 2, art->height() / 2};
}

void CasinoPage::addAnimation() {
    const FloorInfo& info = _floor->info();
    const auto animation = addAt<FASprite>(_artCorner, _style.animation, info.gameanimtime);
    animation->setAnchor(anchors::TOP_LEFT);
    animation->loopDelayMin = info.gameanimdelay.min;
    animation->loopDelayMax = info.gameanimdelay.max;
}

void CasinoPage::addStartButton() {
    _startBtn = addAt<ZButton>({0, START_BUTTON_Y}, _style.startButton);
    _startBtn->SignalRelease.connect(this, &CasinoPage::HandleStartButton);

    _chipCostCont = _startBtn->add<Node>();
    _chipCostBtn = _chipCostCont->add<ZButton>("bet", "chip");
    _chipCostBtn->SignalRelease.connect(this, &CasinoPage::HandleChipCostButton);
    _chipCostCont->setPosition(-(_startBtn->width() + _chipCostBtn->width()) / 2 - BET_BUTTON_GAP, BET_BUTTON_Y);
    _chipCostLbl = _chipCostCont->addAt<ZLabel>(BET_LABEL_OFFSET, "");
    _chipCostLbl->setScale(BET_LABEL_SCALE);
    _chipCostLbl->setShadowBelow(false);
}

void CasinoPage::open(bool freeplay) {
    // Runs before the lease ends, so the first payouts can still find the set's pictures. A later
    // change of bet calls it without the lease.
    showBet();
    _art.reset();
    playSetSound("open");
    _freeplay = freeplay;
    // The game's own constructor is running, so this virtual call reaches the game. _freeplay must
    // be set by now, as payForPlay reads it.
    if (freeplay) HandleStartButton();
}

void CasinoPage::fadeOutStartButton() {
    _startBtn->tween(START_FADE_SECONDS).alpha(0).then([this] {
        _startBtn->setVisible(false);
        _chipCostBtn->setVisible(false);
    });
}

void CasinoPage::showStartButton() {
    // A fade still running would otherwise hide both buttons again when it ends.
    _startBtn->stopTweens();
    _startBtn->setAlpha(1);
    _startBtn->setVisible(true);
    _chipCostBtn->setVisible(true);
}

void CasinoPage::showBet() {
    _chipCostLbl->setText(std::to_string(_gameLvl));
    _payCont->removeAllChildren();
    CreatePayouts();
}

void CasinoPage::HandleChipCostButton() {
    if (isPlaying()) return;
    _animateBet = false;
    if (_style.betTapRestoresSize) _chipCostBtn->setScale(1);
    _gameLvl = _gameLvl % HIGHEST_BET + 1;
    showBet();
}

void CasinoPage::Update() {
    // The bet button beckons until the player has found it.
    if (_animateBet && !isPlaying()) _chipCostBtn->setScale(1 + PULSE_STEP * std::floor(std::sin(float(_tick) / 10)));
    ++_tick;
}

bool CasinoPage::payForPlay(bool onTheHouse) {
    // The tests run left to right, so chips are neither checked nor taken for a free or house
    // play. A refusal returns before the bet is recorded.
    if (!_freeplay && !onTheHouse && !ZPlayer::CheckChipCost(_gameLvl, true)) return false;
    _freeplay = false;
    _floor->recordBet(_gameLvl);
    PXAnalyticsManager::LogEvent("GamePlay", "GameType", _style.gameType);
    ZFriend::tipHost(_floor->floorId());
    return true;
}

void CasinoPage::Payout(std::string_view opening, int payPerChip) {
    const int amount = payPerChip * _gameLvl;
    ZPlayer::addBux(amount);
    ZPlayer::addWinnings(amount);
    _floor->recordWin(amount);
    if (ZGlobalEvent::floorID() == _floor->floorId()) ZGlobalEvent::pendingScore(amount);
    playSetSound("win");

    const auto news = ZDialog::create(fmt::format("{}You just won {} bux!", opening, withThousands(amount)),
                                      "share,continue", false, ZParticleEffect::BuxRain, amount);
    news->SignalSelection.connect(this, [this, amount](ZDialog* answered) { HandleShareButton(answered, amount); });
    ZDialogQueue::addDialog(news);

    ZMission::reportDone(MissionType::CasinoWin, _floor->floorId());
    if (sharedRandom().oneIn(10)) ZCHPost::publish(CHEventType::CasinoWin, ZHomlet::stranger(), _floor->info());
    ZGame::SaveToDisk();
}

void CasinoPage::HandleShareButton(ZDialog* dialog, int amount) {
    // The buttons are "share,continue", so index 0 is share.
    if (dialog->buttonIdx != 0) {
        ZGame::CheckReviewRequest();
        return;
    }
    dialog->RemoveParticles();
    // Hidden until Share calls back, so that the dialog stays out of the shared picture.
    ZDialogQueue::instance->setVisible(false);
    PXShareManager::Share(
        fmt::format("I just won {} bux playing {} in Loftkin Zorvel!", withThousands(amount), _floor->name()),
        PXShareManager::wholeScreen(), [] { ZDialogQueue::instance->setVisible(true); });
}

} // namespace zorvel
