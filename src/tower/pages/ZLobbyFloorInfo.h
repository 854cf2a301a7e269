#pragma once

#include "foundation/ZPage.h"
#include "tower/ZFloor.h"

namespace zorvel {

/// The lobby's page: the applicants and VIPs who wait in it, and the quick stock.
class ZLobbyFloorInfo : public ZPage {
public:
    explicit ZLobbyFloorInfo(ZFloor* floor);

    void Popped() override { CreateButtons(); }

protected:
    void HandleRemovedFromStage() override { clearNotes(); }

private:
    void CreateButtons();
    void showVisitor(ZButton& row, ZHomlet& visitor);
    void clearNotes();

    void HandleVIPButton(ZHomlet& vip);
    void HandleDeleteButton(ZHomlet& visitor);
    void remove(ZHomlet& visitor);
    void HandleQuickstockButton();

    Ref<ZFloor> _floor;
    Ref<Node> _content;
};

} // namespace zorvel
