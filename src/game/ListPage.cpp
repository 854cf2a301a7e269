/*
 * Sets up a page with a scrolling list and sends each tap to the handler stored for that row.
 * `_onTap` runs parallel to the list's rows and is looked up by row index.
 */
#include "game/ListPage.h"

#include "engine/Screen.h"
#include "game/ZHud.h"

namespace zorvel {

TitleBar::TitleBar(std::string_view title, std::string_view element)
    : _bar(addAt<Sprite>({0, screen().halfHeight}, element, anchors::TOP)),
      _label(addAt<ZLabel>({0, screen().halfHeight - height() + 4}, title, anchors::BOTTOM)) {
    _bar->setWidth(screen().width);
    _label->shrinkToFit(screen().width);
}

ListPage::ListPage(std::string_view title, std::string_view barElement, Node* backdrop) : ListPage(backdrop) {
    // The delegated constructor has already made the list, so the bar is added after it. The
    // margin must be set before the first row is placed.
    _list->marginTop = add<TitleBar>(title, barElement)->height();
}

ListPage::ListPage(Node* backdrop) {
    backdrop ? addChild(backdrop) : addMenuBackground(true);
    _list = add<ZList>();
    _list->marginBottom = ZHud::marginBottom;
    _list->SignalItemTap.connect(this, [this](ZListItem* row, Vec2 point) {
        // A row that has scrolled under the bars at the top cannot be tapped through them.
        if (row->touchPoint.y < screen().halfHeight - _list->marginTop) _onTap[std::size_t(row->index())](point);
    });
}

Ref<ZListItem> ListPage::makeRow() {
    return make<ZListItem>(
        make<SlicedSprite>("list_item_sliced", screen().width, ROW_HEIGHT, Insets{.right = 5, .left = 19}));
}

ZListItem* ListPage::addRow(std::function<void()> onTap) {
    const auto row = makeRow();
    // The wrapper gives a row without a handler something callable; calling an empty
    // `std::function` throws.
    addRow(row, [onTap = std::move(onTap)](Vec2) {
        if (onTap) onTap();
    });
    return row;
}

void ListPage::addRow(ZListItem* row, std::function<void(Vec2)> onTap) {
    // One handler per row, in the same order. A row put into `_list` directly, or taken out of it,
    // would pair later rows with the wrong handlers.
    _onTap.push_back(std::move(onTap));
    _list->AddItem(row);
}

void ListPage::addFigure(Node& row, Node* figure) {
    figure->setPosition(9 - screen().halfWidth, -10);
    row.addChild(figure);
}

float ListPage::textLeft() {
    return 17 - screen().halfWidth;
}

float ListPage::textRight() {
    return screen().halfWidth - 4;
}

} // namespace zorvel
