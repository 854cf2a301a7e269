/*
 * Gives the cards their pictures and flight, and deals them without repeats by marking each as
 * dealt until gather clears the marks.
 */
#include "casino/PCard.h"

#include <fmt/core.h>

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "foundation/PXSoundManager.h"

namespace zorvel {
namespace {

constexpr float FLIGHT_SECONDS = 0.25f;

std::string faceName(Card card) {
    // The letters follow the order of Suit, so the ace of spades is "card_S-14".
    return fmt::format("card_{}-{}", "HCSD"[int(card.suit)], card.num);
}

} // namespace

PCard::PCard(Card cardValue)
    : value(cardValue),
      card(add<ZButton>(faceName(value), "cardtap")),
      _faceElem(atlases().get(faceName(value))),
      _backElem(atlases().get("card_back")) {}

void PCard::flyTo(Vec2 target, float delay, std::function<void()> landed) {
    tween(FLIGHT_SECONDS).delay(delay).ease(Ease::Linear).position(target).rotation(360).then([this, landed] {
        // Back to 0, as a card left at 360 would not turn on its next flight.
        setRotation(0);
        PXSoundManager::PlaySound("Poker/cardhit");
        landed();
    });
}

Deck::Deck() {
    for (int index = 0; index < DECK_SIZE; ++index) _cards[std::size_t(index)] = make<PCard>(deckCard(index));
}

void Deck::gather() {
    for (PCard* card : _cards) {
        card->dealt = false;
        card->removeFromContainer();
    }
}

PCard* Deck::NewCard(Node& table) {
    PCard* card;
    // Picks again until it meets an undealt card, so at least one must be left.
    do {
        card = sharedRandom().pick(_cards);
    } while (card->dealt);

    card->dealt = true;
    card->FaceDown();
    card->setPosition(0, screen().halfHeight + card->card->height());
    table.addChild(card);
    return card;
}

} // namespace zorvel
