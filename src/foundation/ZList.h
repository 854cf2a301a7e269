#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "engine/SlicedSprite.h"

namespace zorvel {

/// One row of a `ZList`, centred on its origin. The owner knows what a row shows by its `index` in the list.
class ZListItem : public Node {
public:
    /// A row of the size of its background.
    explicit ZListItem(Ref<SlicedSprite> sliceSpr);
    explicit ZListItem(Rect rect) : itemRect(rect) {}

    /// Raised once when the row joins a list, for the owner to fill it.
    Signal<ZListItem*> SignalDrawItem;
    /// The row's size and touch area.
    const Rect itemRect;
    /// Where the row was last tapped, in stage coordinates.
    Vec2 touchPoint;

    /// Its place in its list, 0 at the top.
    int index() const { return _index; }
    /// Null for a row that was made from a rectangle.
    SlicedSprite* background() const { return _img; }
    Rect GlobalRect() const;
    void DrawItem() { SignalDrawItem(this); }
    void SwapBg(std::string_view newImg);

private:
    friend class ZList;

    Ref<SlicedSprite> _img;
    int _index = 0;
};

/// Rows stacked from the top of the screen and scrolled by dragging. Its y is the scroll offset, 0 at the top. Only
/// the rows near the screen are its children.
class ZList : public Node {
public:
    /// A touch that moves less than this many points in all is a tap.
    static constexpr float DragThreshold = 5;

    ZList();

    /// The heights of the bars above and below the list. Set them before adding rows.
    float marginTop = 0, marginBottom = 0;
    /// The row, and the point in the row's own space.
    Signal<ZListItem*, Vec2> SignalItemTap;

    void AddItem(ZListItem* item);
    void RemoveItem(ZListItem* item);
    int ItemCount() const { return int(_items.size()); }
    ZListItem* ItemAtIndex(int i) const { return _items[std::size_t(i)]; }

protected:
    void HandleUpdate() override;
    bool HandleSingleTouchBegan(const Touch& touch) override;
    void HandleSingleTouchMoved(const Touch& touch) override;
    void HandleSingleTouchEnded(const Touch& touch) override;
    void HandleSingleTouchCanceled(const Touch&) override { _isDragging = false; }

private:
    float bottomLimit() const;
    void cull(ZListItem& item);
    void cullAll();

    std::vector<Ref<ZListItem>> _items;
    float _nextItem = 0; // the y of the last row's bottom edge
    float _minItemHeight = std::numeric_limits<float>::max();
    float _lastCullY = std::numeric_limits<float>::lowest();

    bool _isDragging = false;
    float _dragVel = 0; // points per 1/60 s
    float _dragLength = 0;
    float _lastTouchY = 0;
};

} // namespace zorvel
