#pragma once

#include <array>
#include <functional>

#include "casino/CasinoRules.h"
#include "foundation/ZButton.h"

namespace zorvel {

/// A playing card on the table. It starts face up.
class PCard : public Node {
public:
    explicit PCard(Card cardValue);

    const Card value;
    const Ref<ZButton> card;
    /// Taken from the deck in the current deal.
    bool dealt = false;

    void FaceUp() { card->sprite()->setElement(_faceElem); }
    void FaceDown() { card->sprite()->setElement(_backElem); }
    bool IsFaceUp() const { return card->sprite()->element() == _faceElem; }

    /// Spins to `target` after `delay` seconds and lands with a snap.
    void flyTo(Vec2 target, float delay, std::function<void()> landed);

private:
    Element _faceElem;
    Element _backElem;
};

/// The 52 cards that a page deals again and again.
class Deck {
public:
    Deck();

    const std::array<Ref<PCard>, DECK_SIZE>& cards() const { return _cards; }
    /// Takes every card off the table and back into the deck.
    void gather();
    /// Puts a card that has not been dealt on `table`, face down just above the screen.
    PCard* NewCard(Node& table);

private:
    std::array<Ref<PCard>, DECK_SIZE> _cards;
};

} // namespace zorvel
