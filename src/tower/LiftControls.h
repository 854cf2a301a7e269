#pragma once

#include "engine/Signal.h"
#include "engine/Sprite.h"
#include "tower/ZElevator.h"

namespace zorvel {

/// The two arrows that drive the lift. While shown they take every touch: the screen's left half drives up and its
/// right half down.
class LiftControls : public Node {
public:
    LiftControls();

    Signal<LiftDirection> SignalSteer;
    /// Whether a finger that slides into the other half changes the direction.
    bool followsFinger = true;

protected:
    bool HandleSingleTouchBegan(const Touch& touch) override;
    void HandleSingleTouchMoved(const Touch& touch) override;
    void HandleSingleTouchEnded(const Touch&) override { steer(LiftDirection::None); }
    void HandleSingleTouchCanceled(const Touch&) override { steer(LiftDirection::None); }

private:
    void steer(LiftDirection direction);

    Ref<Sprite> _buttons;
    LiftDirection _direction = LiftDirection::None;
};

} // namespace zorvel
