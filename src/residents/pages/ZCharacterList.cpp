/*
 * Builds the whole list once, in the constructor: it gathers the characters without a holiday,
 * sorts them by id and adds a row for each. Nothing is refreshed later, so a new find shows only
 * in a newly made page.
 */
#include "residents/pages/ZCharacterList.h"

#include <fmt/core.h>

#include "game/ZPlayer.h"
#include "residents/ZCharacterTable.h"
#include "tower/ZFloor.h"

namespace zorvel {

ZCharacterList::ZCharacterList()
    : ListPage(fmt::format("{}/{} characters found", ZPlayer::characters().size(),
                           ZCharacterTable::instance->unlockableCount())) {
    std::vector<const ZCharacter*> regulars;
    for (const ZCharacter& character : ZCharacterTable::instance->characters) {
        if (character.holiday.empty()) regulars.push_back(&character);
    }
    std::ranges::stable_sort(regulars, {}, &ZCharacter::id);

    for (const ZCharacter* character : regulars) {
        const bool found = ZPlayer::hasCharacter(character->id);
        const auto figure = ZHomlet::character(character->id);
        ZListItem& row = *addRow();
        addFigure(row, figure);
        row.addAt<ZLabel>({textLeft(), UPPER_LINE}, found ? character->name : "?????", anchors::LEFT);
        if (!found) {
            // Blackening each layer leaves just the outline. The cast requires that all children
            // of a fresh figure are Sprites.
            for (Node* layer : figure->children()) static_cast<Sprite*>(layer)->setColor(colors::BLACK);
        } else if (const ZFloor* home = ZPlayer::FloorWithCharId(character->id)) {
            row.addAt<ZLabel>({textLeft(), LOWER_LINE}, home->name(), anchors::LEFT, ZFloor::TypeColor(home->ftype()));
        }
    }
}

} // namespace zorvel
