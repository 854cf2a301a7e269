#pragma once

#include <vector>

#include "casino/CasinoPage.h"
#include "casino/PCard.h"

namespace zorvel {

/// One player against a dealer who draws to 17. A hand that is resolving when the page closes still pays.
class ZBlackJackGame : public CasinoPage {
public:
    ZBlackJackGame(ZFloor* flr, bool freeplay);

private:
    /// Hit and stand count only while `Choosing`, so that a hand is resolved once.
    enum class Phase { Waiting, Choosing, Resolving };

    struct Hand {
        float y;
        std::vector<PCard*> cards; // the deck owns them
        Ref<ZLabel> totalLabel;

        /// Of the cards that lie face up.
        int total() const;
    };

    void HandleStartButton() override;
    void CreatePayouts() override;
    bool isPlaying() const override { return _phase != Phase::Waiting; }

    void addPayGroup(std::string_view text, int pay, float anchorX);
    void dealTo(Hand& hand, float delay);
    void UpdateTotalLbls();
    void setPhase(Phase phase);

    void CheckFirstDeal21();
    void HandleHitButton();
    void HandleStandButton();
    void playDealer();
    void GameOver();

    Deck _deck;
    Hand _player;
    Hand _dealer;
    Ref<ZButton> _hitBtn;
    Ref<ZButton> _standBtn;
    Phase _phase = Phase::Waiting;
};

} // namespace zorvel
