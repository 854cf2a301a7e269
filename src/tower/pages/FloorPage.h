#pragma once

#include "foundation/ZPage.h"
#include "tower/ZFloor.h"

namespace zorvel {

/// The frame that a business's page and a hotel's share: name and level, three rows with a window beside each, and the
/// buttons that move and upgrade the floor.
class FloorPage : public ZPage {
protected:
    struct Style {
        float panelHeight;
        float titleY;
        float buttonsY;
        /// What the upgrade's question says before its price, and what the news of it ends with.
        std::string_view upgradeOffer;
        std::string_view upgradeNews;
    };

    /// The derived constructor ends with `refresh`.
    FloorPage(ZFloor* floor, const Style& style);

    /// Builds the lines under the title and the rows anew.
    void refresh();
    /// Fills the emptied page with `addDetails` and `addRow`.
    virtual void CreateButtons() = 0;

    /// Places the line under the level.
    void addDetails(Node* line);
    /// Places the row of that slot, and gives the window beside it, with the slot's resident in it if there is one.
    ZButton* addRow(int slot, ZButton* row);

    const Ref<ZFloor> _floor;

private:
    void handleUpgradeButton();
    void HandleUpgradeDlg();

    Style _style;
    Ref<Node> _content;
};

} // namespace zorvel
