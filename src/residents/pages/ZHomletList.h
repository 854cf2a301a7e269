#pragma once

#include "game/ListPage.h"

namespace zorvel {

class ZFloor;
class ZHomlet;

/// The tower's workers and applicants: to browse, or to hire one for a floor.
class ZHomletList : public ListPage {
public:
    /// The four in the middle have the numbers of their `FloorType`.
    enum class Sort { Job, Food, Retail, Ent, Casino, Dream };

    /// Without a `hiringFloor` a tap opens the resident's page. `listY` is a scroll position to go back to.
    explicit ZHomletList(ZFloor* hiringFloor = nullptr, Sort sort = Sort::Job, float listY = 0);

    /// The residents may have changed, so it makes way for a new list.
    void Popped() override;

private:
    void addSortButtons();
    void addHiringBar();
    void addResident(ZHomlet* hml, const ZFloor& floor);
    void itemClicked(ZHomlet* hml);

    Ref<ZFloor> _hiringFloor;
    Sort _sortMode;
};

} // namespace zorvel
