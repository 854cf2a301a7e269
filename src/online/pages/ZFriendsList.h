#pragma once

#include "game/ListPage.h"

namespace zorvel {

/// The player's own card to share, and the friends to add, visit and remove.
class ZFriendsList : public ListPage {
public:
    ZFriendsList();

    /// Shows the list afresh, if it is the top page.
    static void refreshIfShown();

    void Update() override;
    void Popped() override { updateItems(); }

private:
    void addHeader();
    void addFriendRow(const std::string& entry);
    /// Greys the rows of those who have had a tip today.
    void updateItems();

    Ref<ZLabel> pNameLbl;
    std::vector<std::pair<std::string, Ref<Sprite>>> _rowsByCode;
    unsigned _tick = 0;
};

} // namespace zorvel
