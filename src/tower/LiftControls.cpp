/*
 * Turns touches into lift directions and reports changes through `SignalSteer`. The node starts
 * hidden and takes touches only while visible. Pressing steers, sliding may steer again, and
 * lifting the finger or losing the touch steers to None.
 */
#include "tower/LiftControls.h"

#include "engine/Screen.h"
#include "game/ZHud.h"

namespace zorvel {
namespace {

LiftDirection directionOf(const Touch& touch) {
    return touch.position.x > 0 ? LiftDirection::Up : LiftDirection::Down;
}

} // namespace

LiftControls::LiftControls()
    : _buttons(addAt<Sprite>({0, ZHud::marginBottom - screen().halfHeight}, "elevator_controls", anchors::BOTTOM)) {
    setTouchTarget(true);
    setVisible(false);
}

bool LiftControls::HandleSingleTouchBegan(const Touch& touch) {
    if (isVisible()) steer(directionOf(touch));
    return isVisible();
}

void LiftControls::HandleSingleTouchMoved(const Touch& touch) {
    if (followsFinger) steer(directionOf(touch));
}

void LiftControls::steer(LiftDirection direction) {
    // Stores the new direction and compares it with the old one, so a finger that moves within one
    // half sends no repeated signals.
    if (direction == std::exchange(_direction, direction)) return;
    _buttons->setElementByName(direction == LiftDirection::None ? "elevator_controls"
                               : direction == LiftDirection::Up ? "elevator_controls_down"
                                                                : "elevator_controls_up");
    SignalSteer(direction);
}

} // namespace zorvel
