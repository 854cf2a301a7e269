#pragma once

#include "casino/CasinoPage.h"
#include "casino/CasinoRules.h"
#include "casino/Reel.h"

namespace zorvel {

/// Three reels of the floor's own icons. Leaving during a spin forfeits it.
class ZSlotsGame : public CasinoPage {
public:
    ZSlotsGame(ZFloor* flr, bool freeplay);

    void Update() override;

private:
    void HandleStartButton() override;
    void CreatePayouts() override;
    bool isPlaying() const override { return _spinning; }
    void HandleChipCostButton() override;
    void HandleRemovedFromStage() override;

    void addPayRow(int icon, const std::string& text, Vec2 position);
    void SpinFinish();

    /// The still of each icon, by number.
    std::vector<Element> _icons;
    std::array<Ref<Reel>, slots::NumReels> _reels;
    bool _spinning = false;
};

} // namespace zorvel
