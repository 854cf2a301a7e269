#pragma once

#include "foundation/PriceTag.h"
#include "foundation/ZButton.h"
#include "tower/ZFloor.h"

namespace zorvel {

/// One product of a business: empty, on order or selling. A tap orders, rushes or collects it.
class ZProductButton : public ZButton {
public:
    /// Collects the product's order if it has arrived.
    ZProductButton(ZFloor* floor, int tier);

protected:
    void HandleUpdate() override;

private:
    bool isOnOrder() const { return _floor->stockingTier() == _tier; }
    void addOffer();
    void showProgress(Color color, float share, std::string_view text);
    void handleStockButton();
    void order();
    void HandleRushOrderDlg();

    Ref<ZFloor> _floor;
    int _tier;
    /// One of these two is shown.
    Ref<Node> _offer, _progress;
    Ref<Sprite> _bar;
    Ref<ZLabel> _progressLbl;
    Ref<PriceTag> _rush;
};

} // namespace zorvel
