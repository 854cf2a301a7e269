/*
 * Lists the costumes by name, each shown on a copy of the resident, and sells one after a
 * question. The resident changes only in the callback, once the checks there have passed; until
 * then all figures are clones.
 */
#include "residents/pages/ZCostumeList.h"

#include <fmt/core.h>

#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/ZCostumeTable.h"
#include "residents/ZHomlet.h"

namespace zorvel {

ZCostumeList::ZCostumeList(ZHomlet* hml) : ListPage("buy a costume"), _hml(hml) {
    std::vector<const ZCostume*> costumes;
    for (const ZCostume& costume : ZCostumeTable::instance->costumes) costumes.push_back(&costume);
    // Compares in lower case, since capitals would otherwise sort before all small letters.
    std::ranges::stable_sort(costumes, {}, [](const ZCostume* costume) { return lowerCase(costume->name); });

    for (const ZCostume* costume : costumes) {
        ZListItem& row = *addRow([this, costume] { itemClicked(*costume); });
        addFigure(row, hml->Clone(costume->name));
        row.addAt<ZLabel>({textLeft(), 0}, costume->name, anchors::LEFT);
        const auto price = row.addAt<ZLabel>({textRight(), 0}, withThousands(costume->cost), anchors::RIGHT);
        row.addAt<Sprite>({textRight() - price->textWidth(), 0}, "bux_single", anchors::RIGHT);
    }
    // Restores the scroll position that itemClicked() stored, which it does even if the player
    // then cancels.
    _list->setY(ZPlayer::instance->costumeShopY);
}

void ZCostumeList::itemClicked(const ZCostume& costume) {
    ZPlayer::instance->costumeShopY = _list->y();
    const std::string question =
        fmt::format("Dress this homlet in one \"{}\" costume for {} bux?", costume.name, costume.cost);
    ZDialogQueue::ask(question, "cancel,buy", this, [this, &costume] {
        // The home is checked before the price, so nobody pays to dress a resident who has
        // meanwhile left the tower.
        if (!ZPlayer::FloorWithGuest(_hml) || !ZPlayer::CheckBuxCost(costume.cost, true)) return;
        _hml->SetCostume(&costume);
        ZGame::closePage(this);
    })->AddHomlet(_hml->Clone(costume.name));
}

} // namespace zorvel
