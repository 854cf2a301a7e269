#pragma once

#include "tower/pages/FloorPage.h"

namespace zorvel {

/// A business's page: its three products and their workers, and on a casino the way to its game.
class ZStockFloorInfo : public FloorPage {
public:
    explicit ZStockFloorInfo(ZFloor* floor);

    void Update() override;
    void Popped() override { refresh(); }

private:
    void CreateButtons() override;
    void showWorker(ZButton& window, ZHomlet& worker);
    void handleGameButton();

    /// Null except on a casino.
    Ref<ZButton> _gameBtn;
};

} // namespace zorvel
