#pragma once

#include "casino/CasinoPage.h"
#include "casino/PCard.h"

namespace zorvel {

/// Draw poker, jacks or better: deal five, hold any, draw once.
class ZPokerGame : public CasinoPage {
public:
    ZPokerGame(ZFloor* flr, bool freeplay);

private:
    enum class Phase { Waiting, Holding, Drawing };

    struct Slot {
        PCard* card = nullptr; // the deck owns it
        Ref<FASprite> heldMarker;
    };

    void HandleStartButton() override;
    void CreatePayouts() override;
    bool isPlaying() const override { return _phase != Phase::Waiting; }

    void deal();
    void drawCards();
    void dealInto(std::size_t slot);
    void HandleCardBtn(PCard* card);
    void GameOver();

    Deck _deck;
    std::array<Slot, poker::HAND_SIZE> _hand;
    Ref<FASprite> _tapHold;
    Phase _phase = Phase::Waiting;
};

} // namespace zorvel
