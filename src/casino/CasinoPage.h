#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/ZButton.h"
#include "foundation/ZPage.h"

namespace zorvel {

class ZDialog;
class ZFloor;

/// The page of the game that this floor plays, or null when it has none. With `freeplay` the first play starts at
/// once and costs nothing.
Ref<ZPage> makeCasinoPage(ZFloor* floor, bool freeplay);

/// What the three games share: the floor's art set, the bet, the charge, the tip and the payout.
///
/// A game's constructor builds its nodes from the back to the front and ends with `open`.
class CasinoPage : public ZPage {
public:
    static constexpr int HIGHEST_BET = 10;

    void Update() override;

protected:
    struct Style {
        /// "Poker", "Slots" or "Blackjack": the folder of the game's atlases and sounds.
        std::string_view gameType;
        std::string_view baseArt;
        std::string_view animation;
        std::string_view startButton;
        /// Whether a tap on the bet button ends its pulse at full size, or where the pulse was.
        bool betTapRestoresSize = false;
    };

    CasinoPage(ZFloor* floor, const Style& style);

    void addBaseArt();
    /// Lies over the base art, corner on corner.
    void addAnimation();
    /// With the bet button beside it.
    void addStartButton();
    void open(bool freeplay);

    void fadeOutStartButton();
    void showStartButton();

    int bet() const { return _gameLvl; }
    /// Takes the bet and tips a friend who is being visited. False, with the shortage dialog, when chips are lacking.
    bool payForPlay(bool onTheHouse = false);
    /// Pays `payPerChip` times the bet. The dialog reads `opening`, then "You just won ... bux!".
    void Payout(std::string_view opening, int payPerChip);
    /// Plays the art set's own "open", "win" or "lose".
    void playSetSound(std::string_view name) const;

    virtual void HandleStartButton() = 0;
    /// Fills the emptied `_payCont` for the current bet.
    virtual void CreatePayouts() = 0;
    /// While it is true the bet is fixed.
    virtual bool isPlaying() const = 0;
    virtual void HandleChipCostButton();

    Ref<ZButton> _startBtn;
    /// Holds the bet button and its label; a child of the start button.
    Ref<Node> _chipCostCont;
    /// For the game to add where it belongs in the drawing order.
    const Ref<Node> _payCont = make<Node>();

private:
    std::string setPath() const;
    void showBet();
    void HandleShareButton(ZDialog* dialog, int amount);

    Ref<ZFloor> _floor;
    Style _style;
    /// Only while the page is built: its sprites keep the pictures, and no other set can come by the names.
    std::optional<AtlasLease> _art;
    Vec2 _artCorner;
    Ref<ZButton> _chipCostBtn;
    Ref<ZLabel> _chipCostLbl;
    int _gameLvl = 1;
    bool _freeplay = false;
    bool _animateBet = true;
    unsigned _tick = 0;
};

} // namespace zorvel
