#pragma once

#include <optional>
#include <vector>

#include "foundation/ZPage.h"
#include "tower/Storey.h"
#include "tower/ZElevator.h"
#include "tower/ZRoof.h"

namespace zorvel {

/// A tower to scroll through, the player's or a friend's: sky, ground, storeys, shaft, car and roof.
class TowerView : public ZPage {
public:
    /// In place of any roof before it.
    void setRoof(ZRoof* roof);
    /// From the ground to the top of the roof, in points at scale 1.
    float pixelHeight() const { return _roof->y() + _roof->height(); }

    /// Glides until the height `towery` shows just above the note bar.
    void setZoomY(float towery);
    /// Holds everything that scrolls.
    const Node& scrolled() const { return *_floorCont; }

protected:
    TowerView(int liftId, int roofId);

    /// Stacks these from the ground up and numbers them, in place of any before.
    template <class T>
    void setStoreys(const std::vector<Ref<T>>& storeys) {
        stack({storeys.begin(), storeys.end()});
    }
    /// In place of the car before it, at the same height.
    void setLift(ZElevator* lift);
    /// Shows the whole tower at one pixel to the point, or goes back to the usual view.
    void setZoomedOut(bool zoomedOut);

    /// Scrolls for one frame. While `held`, only a glide moves the tower.
    void scroll(bool held = false);
    /// Updates this frame's share of the storeys, and hides those far off the screen.
    void updateStoreys();
    /// Null where there is none.
    Storey* storeyAt(Vec2 point) const;

    /// A tap that was not on the strips at the top and bottom, which scroll.
    virtual void handleTap(Vec2 point) = 0;

    bool HandleSingleTouchBegan(const Touch& touch) override;
    void HandleSingleTouchMoved(const Touch& touch) override;
    void HandleSingleTouchEnded(const Touch& touch) override;
    void HandleSingleTouchCanceled(const Touch&) override { _dragLen = 0; }

    /// Everything that scrolls. Its y is the ground's place on the screen.
    Ref<Node> _floorCont;
    Ref<ZElevator> _lift;
    Ref<ZRoof> _roof;
    /// The y that `_floorCont` glides to.
    std::optional<float> _zoomY;
    /// Frames updated so far.
    std::uint32_t _tick = 0;

private:
    void stack(std::vector<Ref<Storey>> storeys);
    float shaftTop() const { return Storey::FloorHeight * float(_storeys.size()); }
    void glideTowards(float y);
    void coast();
    void CullFloors();

    Ref<Sprite> _skyline;
    Ref<Node> _floorFloorCont;
    Ref<Node> _shaftNumCont;
    Ref<FASprite> _liftMotor;
    Ref<Node> _liftCont;
    std::vector<Ref<Storey>> _storeys;

    bool _zoomedOut = false;
    float _lastTouchY = 0;
    float _velY = 0; // points per 1/60 s
    float _dragLen = 0;
    std::optional<float> _lastCullY;
};

} // namespace zorvel
