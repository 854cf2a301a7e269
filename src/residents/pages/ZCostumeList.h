#pragma once

#include "game/ListPage.h"

namespace zorvel {

struct ZCostume;
class ZHomlet;

/// Sells costumes for one resident. It opens where the player last chose.
class ZCostumeList : public ListPage {
public:
    explicit ZCostumeList(ZHomlet* hml);

private:
    void itemClicked(const ZCostume& costume);

    Ref<ZHomlet> _hml;
};

} // namespace zorvel
