/*
 * Builds the feed page with one full-width row per post, each as tall as its card, in the order
 * the player's post list gives.
 */
#include "feed/ZCHList.h"

#include "engine/Screen.h"
#include "feed/PostCard.h"
#include "game/ZPlayer.h"

namespace zorvel {

ZCHList::ZCHList() : ListPage("chatterly", "topslice_blue", makeBackdrop(colors::WHITE)) {
    for (ZCHPost* post : ZPlayer::posts()) {
        const auto card = make<PostCard>(post);
        const auto row = make<ZListItem>(Rect::anchored(anchors::CENTRE, screen().width, card->postHeight()));
        card->setPosition(row->itemRect.x, row->itemRect.top());
        row->addChild(card);
        // Taking off the card's position turns a point in the row into the card's own coordinates.
        addRow(row, [card](Vec2 point) { card->HandleTouch(point - card->position()); });
    }
}

} // namespace zorvel
