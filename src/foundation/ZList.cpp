/*
 * Lays rows out downwards by a running bottom edge and moves the whole list under the finger, then
 * lets it glide and spring back to its limits. Dragging and the frame update both change y and
 * then cull, which attaches rows near the screen and detaches the rest. `_items` keeps detached
 * rows alive. A touch that ends with little movement is matched against the attached rows and
 * reported as a tap.
 */
#include "foundation/ZList.h"

#include <cmath>

#include "engine/Scene.h"
#include "foundation/PXUtils.h"

namespace zorvel {
namespace {

/// The share of its speed that a fling keeps each frame.
constexpr float GLIDE = 0.875f;
/// The share of an overshoot that is made good every 1/60 s.
constexpr float SPRING = 0.1f;

int sign(float value) {
    return (value > 0) - (value < 0);
}

} // namespace

ZListItem::ZListItem(Ref<SlicedSprite> sliceSpr)
    : itemRect(Rect::anchored(anchors::CENTRE, sliceSpr->width(), sliceSpr->height())), _img(std::move(sliceSpr)) {
    addChild(_img);
}

Rect ZListItem::GlobalRect() const {
    const Vec2 centre = PXUtils::globalPostion(*this);
    return {centre.x - itemRect.width / 2, centre.y - itemRect.height / 2, itemRect.width, itemRect.height};
}

void ZListItem::SwapBg(std::string_view newImg) {
    if (_img) _img->setElementByName(newImg);
}

ZList::ZList() {
    setTouchTarget(true);
    setUpdates(Updates::OnStage);
}

void ZList::AddItem(ZListItem* item) {
    // The top margin is read only when the list is empty. With a half height of 240, a margin of
    // 30 and rows of 24, the first row is centred at 198 and the next starts at 186.
    if (_items.empty()) _nextItem = screen().halfHeight - marginTop;
    const float height = item->itemRect.height;
    item->setY(_nextItem - height / 2);
    item->_index = ItemCount();
    _nextItem -= height;
    _minItemHeight = std::min(_minItemHeight, height);
    _items.emplace_back(item);
    item->DrawItem();
    cull(*item);
}

void ZList::RemoveItem(ZListItem* item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return;
    // The height is read and the row detached before the erase, which may drop the last reference
    // to it.
    const float height = item->itemRect.height;
    item->removeFromContainer();
    for (auto later = _items.erase(found); later != _items.end(); ++later) {
        (*later)->setY((*later)->y() + height);
        --(*later)->_index;
        cull(**later);
    }
    _nextItem += height;
}

void ZList::cull(ZListItem& item) {
    // The next pass may be a whole smallest row away, and a tall row reaches far from its centre.
    const float reach = screen().halfHeight + _minItemHeight + item.itemRect.height / 2;
    // Measured through the list, not the row, because a detached row has no container to give it a
    // global position.
    const bool near = std::abs(localToGlobal(item.position()).y) <= reach;
    item.setVisible(near);
    if (!near) {
        item.removeFromContainer();
    } else if (!item.container()) {
        addChild(&item);
    }
}

void ZList::cullAll() {
    if (std::abs(y() - _lastCullY) < _minItemHeight) return;
    _lastCullY = y();
    for (ZListItem* item : _items) cull(*item);
}

float ZList::bottomLimit() const {
    // The offset at which the last row rests on the bottom bar: with a last edge of -300, a half
    // height of 240 and a margin of 20 it is 80. A list that fits gives 0.
    return _items.empty() ? 0 : std::max(marginBottom - screen().halfHeight - _nextItem, 0.0f);
}

void ZList::HandleUpdate() {
    if (!_isDragging) {
        const float frames = scene().deltaTime() * 60;
        const float limit = bottomLimit();
        _dragVel *= GLIDE;
        // A list let go near the top slips back to it, unless that would keep its last row out of reach.
        if (y() < std::min(marginTop, limit)) {
            setY(y() - y() * SPRING * frames);
        } else if (y() > limit) {
            setY(y() + (limit - y()) * SPRING * frames);
        } else {
            setY(y() + _dragVel * frames);
        }
    }
    cullAll();
}

bool ZList::HandleSingleTouchBegan(const Touch& touch) {
    if (_items.empty() || globalToLocal(touch.position).x < -_items.front()->itemRect.width / 2 ||
        touch.position.y < marginBottom - screen().halfHeight) {
        return false;
    }
    _dragVel = 0;
    _dragLength = 0;
    _lastTouchY = touch.position.y;
    return true;
}

void ZList::HandleSingleTouchMoved(const Touch& touch) {
    _isDragging = true;
    const float moved = touch.position.y - std::exchange(_lastTouchY, touch.position.y);
    // Steps in one direction are averaged and a change of direction takes over at once: moves of
    // 8, 4 and -2 give 8, 6 and -2. A move of zero stops the list.
    _dragVel = sign(moved) == sign(_dragVel) ? (_dragVel + moved) / 2 : moved;
    _dragLength += std::abs(_dragVel);
    setY(y() + _dragVel);
    cullAll();
}

void ZList::HandleSingleTouchEnded(const Touch& touch) {
    _isDragging = false;
    if (_dragLength >= DragThreshold) return;
    for (ZListItem* item : _items) {
        const Vec2 point = item->globalToLocal(touch.position);
        if (item->container() && item->isVisible() && item->itemRect.contains(point)) {
            item->touchPoint = touch.position;
            SignalItemTap(item, point);
            // Leaving at once also keeps the loop from going on if the listener changed `_items`.
            return;
        }
    }
}

} // namespace zorvel
