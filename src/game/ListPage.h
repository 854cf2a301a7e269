#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/ZList.h"
#include "foundation/ZPage.h"

namespace zorvel {

/// A bar across the top of the screen with a title on it.
class TitleBar : public Node {
public:
    explicit TitleBar(std::string_view title, std::string_view element = "topslice");

    float height() const { return _bar->height(); }
    ZLabel* label() const { return _label; }

private:
    Ref<Sprite> _bar;
    Ref<ZLabel> _label;
};

/// The frame of every page that is a title over a scrolling list.
class ListPage : public ZPage {
protected:
    static constexpr float ROW_HEIGHT = 24;
    /// Where a row's two lines of text stand.
    static constexpr float UPPER_LINE = 4, LOWER_LINE = -4;

    /// `backdrop` is the dark shade unless one is given.
    explicit ListPage(std::string_view title, std::string_view barElement = "topslice", Node* backdrop = nullptr);

    /// Without a title, for a page that adds a header of its own and sets the list's top margin.
    explicit ListPage(Node* backdrop = nullptr);

    /// The usual row: as wide as the screen, with a window for a figure at its left end.
    static Ref<ZListItem> makeRow();
    ZListItem* addRow(std::function<void()> onTap = {});
    /// Adds any row; `onTap` gets the point in the row's own space.
    void addRow(ZListItem* row, std::function<void(Vec2)> onTap);

    /// In a usual row: stands a figure in the window, and gives the ends of the room for text.
    static void addFigure(Node& row, Node* figure);
    static float textLeft();
    static float textRight();

    /// Set its margins before the first row when more than the title bar and the HUD cover it.
    Ref<ZList> _list;

private:
    std::vector<std::function<void(Vec2)>> _onTap;
};

} // namespace zorvel
