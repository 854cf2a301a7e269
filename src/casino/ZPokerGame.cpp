/*
 * Plays draw poker with a single button that both deals and draws. A paid press in Waiting fills
 * the five slots, taps on the cards then toggle their held markers, and the next press replaces
 * the cards without one. GameOver() ranks what lies in the slots and puts the button back. A
 * slot's marker is the only record of a hold, and drawCards() clears them all, so the next deal
 * starts with none.
 */
#include "casino/ZPokerGame.h"

#include "engine/Screen.h"
#include "engine/Tween.h"
#include "foundation/PXSoundManager.h"
#include "foundation/Text.h"

namespace zorvel {
namespace {

constexpr float PAY_BOTTOM = 18;
constexpr float PAY_ROW_HEIGHT = 7;
constexpr float PAY_NAME_X = -60;
constexpr float PAY_AMOUNT_X = 50;
constexpr Vec2 PAY_BUX_OFFSET{6, 4.5f};
constexpr Vec2 FIRST_CARD{-53, -16};
// The five cards stand at x = -53, -26, 1, 28 and 55.
constexpr float CARD_STEP = 27;
constexpr float TAP_TO_HOLD_Y = -43;

constexpr float SECONDS_BETWEEN_CARDS = 0.1f;
constexpr float SECONDS_BEFORE_DRAW = 2;
constexpr float DISCARD_SECONDS = 0.15f;
constexpr float SECONDS_BEFORE_RESULT = 1.5f;

} // namespace

ZPokerGame::ZPokerGame(ZFloor* flr, bool freeplay)
    : CasinoPage(
          flr,
          {.gameType = "Poker", .baseArt = "poker_bg", .animation = "poker_animation", .startButton = "pokerdeal"}) {
    addBaseArt();
    addAnimation();
    addChild(_payCont);
    // Connected once for the whole deck, as the same cards serve hand after hand. HandleCardBtn()
    // sorts out those not in a slot.
    for (PCard* card : _deck.cards()) card->card->SignalRelease.connect(this, [this, card] { HandleCardBtn(card); });
    addStartButton();
    _tapHold = addAt<FASprite>({0, TAP_TO_HOLD_Y}, "tap_to_hold");
    _tapHold->setVisible(false);
    open(freeplay);
}

void ZPokerGame::CreatePayouts() {
    float y = PAY_BOTTOM;
    for (const Outcome& row : poker::PAY_TABLE) {
        _payCont->addAt<ZLabel>({PAY_NAME_X, y}, row.text, anchors::BOTTOM_LEFT);
        _payCont->addAt<ZLabel>({PAY_AMOUNT_X, y}, withThousands(row.pay * bet()), anchors::BOTTOM_RIGHT,
                                colors::YELLOW);
        _payCont->addAt<Sprite>(Vec2{PAY_AMOUNT_X, y} + PAY_BUX_OFFSET, "bux_single");
        // The table's first row is the lowest: rows stand at y = 18, 25, 32 and so on upwards.
        y += PAY_ROW_HEIGHT;
    }
}

void ZPokerGame::HandleStartButton() {
    // Drawing needs no case of its own, because the button is off the page until GameOver() adds
    // it again.
    if (_phase == Phase::Holding) {
        drawCards();
    } else if (payForPlay()) {
        deal();
    }
}

void ZPokerGame::deal() {
    _phase = Phase::Holding;
    PXSoundManager::PlaySound("Poker/gamestart");
    _startBtn->removeFromContainer();
    // The draw is free, so the cost stays off the button until drawCards() puts it back.
    _chipCostCont->removeFromContainer();
    _deck.gather();
    for (std::size_t slot = 0; slot < _hand.size(); ++slot) dealInto(slot);
    after(SECONDS_BEFORE_DRAW, [this] { addChild(_startBtn); });
}

void ZPokerGame::dealInto(std::size_t slot) {
    PCard* card = _hand[slot].card = _deck.NewCard(*this);
    card->flyTo(FIRST_CARD + Vec2{CARD_STEP * float(slot), 0}, SECONDS_BETWEEN_CARDS * float(slot), [this, card] {
        card->FaceUp();
        // Replacement cards land here too. The phase test keeps them from showing the hint again,
        // which would let cards be tapped after the draw.
        _tapHold->setVisible(_phase == Phase::Holding);
    });
}

void ZPokerGame::HandleCardBtn(PCard* card) {
    const auto slot = std::ranges::find(_hand, card, &Slot::card);
    // The hint doubles as the switch for holding: taps count only while it shows.
    if (!_tapHold->isVisible() || slot == _hand.end()) return;
    if (const Ref<FASprite> marker = std::move(slot->heldMarker)) {
        marker->removeFromContainer();
    } else {
        slot->heldMarker = card->card->addAt<FASprite>({-0.5f, 1 - card->card->height() / 2}, "card_held");
        slot->heldMarker->setAnchorY(0);
    }
}

void ZPokerGame::drawCards() {
    // Must change before any card is dealt, as the landing callback reads it.
    _phase = Phase::Drawing;
    _startBtn->removeFromContainer();
    _startBtn->addChild(_chipCostCont);
    _tapHold->setVisible(false);

    bool replacedAny = false;
    for (std::size_t slot = 0; slot < _hand.size(); ++slot) {
        if (const Ref<FASprite> marker = std::move(_hand[slot].heldMarker)) {
            marker->removeFromContainer();
            continue;
        }
        PCard* discarded = _hand[slot].card;
        discarded->tween(DISCARD_SECONDS).ease(Ease::Linear).y(-screen().halfHeight - discarded->card->height());
        // Overwrites the slot's card, so the old one is sent away first. The delay follows the
        // slot: with 0 and 3 held, new cards leave at 0.1, 0.2 and 0.4 seconds.
        dealInto(slot);
        replacedAny = true;
    }
    // With all five held nothing is in flight, so the result needs no wait.
    if (replacedAny) {
        after(SECONDS_BEFORE_RESULT, [this] { GameOver(); });
    } else {
        GameOver();
    }
}

void ZPokerGame::GameOver() {
    _phase = Phase::Waiting;
    std::array<Card, poker::HAND_SIZE> cards;
    std::ranges::transform(_hand, cards.begin(), [](const Slot& slot) { return slot.card->value; });
    if (const auto rank = poker::evaluate(cards)) {
        // The rank is an index into the pay table, so the order of its rows must match what
        // evaluate() returns.
        const Outcome& won = poker::PAY_TABLE[*rank];
        Payout(std::string(won.text) + "!\n\n", won.pay);
    } else {
        playSetSound("lose");
    }
    addChild(_startBtn);
}

} // namespace zorvel
