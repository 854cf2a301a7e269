/*
 * Plays blackjack one hand at a time as a chain of timed steps. A paid start deals two cards to
 * each side, and later steps run from delayed callbacks until GameOver() settles the hand and
 * brings the start button back. The phase gates the player's input: a press on hit or stand counts
 * only in Choosing and moves to Resolving at once, so a second press cannot start another chain.
 * Decisions rest on Hand::total(), which leaves out a card until it is face up.
 */
#include "casino/ZBlackJackGame.h"

#include <cmath>

#include "engine/Screen.h"
#include "engine/Tween.h"
#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"

namespace zorvel {
namespace {

constexpr float PLAYER_CARDS_Y = -37;
constexpr float PLAYER_TOTAL_Y = -14;
constexpr float DEALER_CARDS_Y = 39;
constexpr float DEALER_TOTAL_Y = 62;
constexpr Vec2 HIT_BUTTON{-36, -69};
constexpr Vec2 STAND_BUTTON{36, -69};
/// Half the distance between two cards of a hand.
constexpr float CSpace = 13;
// An index counted from 0, so this is the dealer's second card.
constexpr std::size_t HOLE_CARD = 1;

constexpr float PAY_STRIP_BELOW_TOP = 30;
constexpr float PAY_STRIP_HEIGHT = 8;

constexpr float SECONDS_BETWEEN_CARDS = 0.1f;
constexpr float SHIFT_SECONDS = 0.2f;
constexpr float SECONDS_BEFORE_CHOICE = 1;
constexpr float CHOICE_FADE_SECONDS = 0.25f;
// Has to outlast a card's flight, because the total read after the pause misses a card that has
// not yet turned.
constexpr float SECONDS_PER_STEP = 0.75f;

/// A hand is centred while it fits on the screen. After that its cards close up, so that all stay in sight.
float cardX(std::size_t index, std::size_t count) {
    // A lone card stands in the middle, and the division by count - 1 below never meets a zero.
    if (count < 2) return 0;
    const float reach = std::min(CSpace * float(count - 1), screen().halfWidth - CSpace);
    // Maps the index onto -reach to reach. Two cards stand at -13 and 13, three at -26, 0 and 26,
    // as long as the screen is wide enough.
    return std::round(reach * (2 * float(index) / float(count - 1) - 1));
}

} // namespace

int ZBlackJackGame::Hand::total() const {
    std::vector<Card> shown;
    for (const PCard* card : cards) {
        if (card->IsFaceUp()) shown.push_back(card->value);
    }
    return blackjack::HandValue(shown);
}

ZBlackJackGame::ZBlackJackGame(ZFloor* flr, bool freeplay)
    : CasinoPage(flr, {.gameType = "Blackjack",
                       .baseArt = "blackjack_bg",
                       .animation = "blackjack_animation",
                       .startButton = "blackjack_deal"}) {
    addBaseArt();
    addAnimation();
    addStartButton();
    _hitBtn = addAt<ZButton>(HIT_BUTTON, "blackjack_hit");
    _hitBtn->SignalRelease.connect(this, &ZBlackJackGame::HandleHitButton);
    _standBtn = addAt<ZButton>(STAND_BUTTON, "blackjack_stand");
    _standBtn->SignalRelease.connect(this, &ZBlackJackGame::HandleStandButton);
    _player = {.y = PLAYER_CARDS_Y, .totalLabel = addAt<ZLabel>({0, PLAYER_TOTAL_Y}, "0")};
    _dealer = {.y = DEALER_CARDS_Y, .totalLabel = addAt<ZLabel>({0, DEALER_TOTAL_Y}, "0")};
    _payCont->setY(screen().halfHeight - PAY_STRIP_BELOW_TOP - PAY_STRIP_HEIGHT / 2);
    addChild(_payCont);
    // Sets the visibility of both buttons, so they have to exist by now.
    setPhase(Phase::Waiting);
    open(freeplay);
}

void ZBlackJackGame::CreatePayouts() {
    _payCont->addChild(makeRectangle(screen().width, PAY_STRIP_HEIGHT, colors::BLACK.withAlpha(0.8f)));
    addPayGroup("21! ", blackjack::BaseBlackjackPay, 0.5f);
    addPayGroup("push ", blackjack::BasePushPay, 0);
    addPayGroup("win ", blackjack::BaseWinPay, 1);
}

/// `anchorX` is both the group's place across the screen and the point of it that stands there.
void ZBlackJackGame::addPayGroup(std::string_view text, int pay, float anchorX) {
    constexpr float MARGIN = 2;
    const auto group = _payCont->add<Node>();
    const auto name = group->add<ZLabel>(text, anchors::LEFT);
    const auto amount = group->addAt<ZLabel>({name->textWidth() - 2 * MARGIN, 0}, withThousands(pay * bet()),
                                             anchors::LEFT, colors::YELLOW);
    const auto bux = group->addAt<Sprite>({amount->x() + amount->textWidth(), 0}, "bux", anchors::LEFT);
    bux->setScale(0.5f);
    // The group starts at its own x, so only the width it leaves free is shared out. On a screen
    // 160 wide, a group that ends at 40 leaves 118: anchor 0 puts its start at -80, 0.5 at -21 and
    // 1 at 38, where it ends 2 short of the edge.
    group->setX(std::round((screen().width - bux->x() - bux->width() - MARGIN) * anchorX) - screen().halfWidth);
}

void ZBlackJackGame::setPhase(Phase phase) {
    _phase = phase;
    _hitBtn->setVisible(phase == Phase::Choosing);
    _standBtn->setVisible(phase == Phase::Choosing);
}

// Makes room first, then sends the new card to the last place. With two cards on the table, they
// slide from -13 and 13 to -26 and 0, and the third flies to 26. The hand grows at once, but its
// total only when the card lands.
void ZBlackJackGame::dealTo(Hand& hand, float delay) {
    const std::size_t place = hand.cards.size();
    for (std::size_t i = 0; i < place; ++i) hand.cards[i]->tween(SHIFT_SECONDS).x(cardX(i, place + 1));

    PCard* card = hand.cards.emplace_back(_deck.NewCard(*this));
    // Tells the dealer's hand by its address, so callers must pass the member itself and not a
    // copy.
    const bool staysHidden = &hand == &_dealer && place == HOLE_CARD;
    card->flyTo({cardX(place, place + 1), hand.y}, delay, [this, card, staysHidden] {
        if (!staysHidden) card->FaceUp();
        UpdateTotalLbls();
    });
}

void ZBlackJackGame::UpdateTotalLbls() {
    for (const Hand* hand : {&_player, &_dealer}) hand->totalLabel->setText(std::to_string(hand->total()));
}

void ZBlackJackGame::HandleStartButton() {
    // The test for a running hand comes first, so that a press during one never reaches the
    // payment.
    if (isPlaying() || !payForPlay()) return;
    setPhase(Phase::Resolving);
    fadeOutStartButton();

    _deck.gather();
    _player.cards.clear();
    _dealer.cards.clear();
    UpdateTotalLbls();
    // Even cards go to the player and odd ones to the dealer, leaving at 0, 0.1, 0.2 and 0.3
    // seconds. The fourth is the hole card.
    for (int card = 0; card < 4; ++card) dealTo(card % 2 == 0 ? _player : _dealer, SECONDS_BETWEEN_CARDS * float(card));

    // Shows the buttons again after setPhase() hid them, so that they can fade in. The phase is
    // still Resolving, so a press during the fade does nothing.
    for (ZButton* button : {_hitBtn, _standBtn}) {
        button->setVisible(true);
        button->setAlpha(0);
        button->tween(CHOICE_FADE_SECONDS).delay(SECONDS_BEFORE_CHOICE).alpha(1);
    }
    after(SECONDS_BEFORE_CHOICE + CHOICE_FADE_SECONDS, [this] { CheckFirstDeal21(); });
}

void ZBlackJackGame::CheckFirstDeal21() {
    if (_player.total() == blackjack::TWENTY_ONE) {
        GameOver();
    } else {
        setPhase(Phase::Choosing);
    }
}

void ZBlackJackGame::HandleHitButton() {
    if (_phase != Phase::Choosing) return;
    setPhase(Phase::Resolving);
    dealTo(_player, 0);
    after(SECONDS_PER_STEP, [this] {
        // At 21 or more the hand ends without a turn for the dealer.
        if (_player.total() < blackjack::TWENTY_ONE) {
            setPhase(Phase::Choosing);
        } else {
            after(SECONDS_PER_STEP, [this] { GameOver(); });
        }
    });
}

void ZBlackJackGame::HandleStandButton() {
    if (_phase != Phase::Choosing) return;
    setPhase(Phase::Resolving);
    // The hole card must be turned before playDealer() runs, or the dealer would draw on the first
    // card's total alone.
    _dealer.cards[HOLE_CARD]->FaceUp();
    UpdateTotalLbls();
    after(SECONDS_PER_STEP, [this] { playDealer(); });
}

// Draws one card a step and calls itself again after the pause, until the total reaches the limit.
void ZBlackJackGame::playDealer() {
    if (_dealer.total() < blackjack::DEALER_STANDS) {
        dealTo(_dealer, 0);
        after(SECONDS_PER_STEP, [this] { playDealer(); });
    } else {
        after(SECONDS_PER_STEP, [this] { GameOver(); });
    }
}

void ZBlackJackGame::GameOver() {
    setPhase(Phase::Waiting);
    const Outcome result = blackjack::outcome(_player.total(), _dealer.total());
    const std::string opening = std::string(result.text) + "!\n\n";
    if (result.pay > 0) {
        Payout(opening, result.pay);
    } else {
        playSetSound("lose");
        ZDialogQueue::Dlg(opening + "Better luck next time!");
    }
    showStartButton();
}

} // namespace zorvel
