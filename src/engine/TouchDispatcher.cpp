/*
 * Routes one finger's touch through the node tree. A begin offers it to targets from the front,
 * and the one that takes it gets the moves and then the end or the cancel.
 */
#include "engine/TouchDispatcher.h"

namespace zorvel {

void TouchDispatcher::dispatch(TouchEvent::Phase phase, int finger, Vec2 position) {
    using Phase = TouchEvent::Phase;
    if (_finger && finger != *_finger) return;
    checkTarget();
    // A second begin from the same finger first cancels the old touch. This comes before the
    // position changes, so the old target still sees its last one.
    if (phase == Phase::Began || phase == Phase::Canceled) cancel();
    _touch.position = position;

    if (phase == Phase::Began) {
        begin(finger);
    } else if (phase == Phase::Moved) {
        if (_target) _target->HandleSingleTouchMoved(_touch);
    } else if (phase == Phase::Ended) {
        _finger.reset();
        if (const Ref<Node> target = std::move(_target)) target->HandleSingleTouchEnded(_touch);
    }
}

void TouchDispatcher::begin(int finger) {
    // The finger is held even if no target takes the touch, so other fingers stay ignored until it
    // ends.
    _finger = finger;
    std::vector<Node*> targets;
    gatherTargets(_root, targets);
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        // A handler that declined may have taken later candidates off the stage, so each is tested
        // just before its turn.
        if ((*target)->isOnStage() && (*target)->HandleSingleTouchBegan(_touch)) {
            _target = *target;
            return;
        }
    }
}

void TouchDispatcher::checkTarget() {
    if (_target && !_target->isOnStage()) cancel();
}

void TouchDispatcher::cancel() {
    _finger.reset();
    if (const Ref<Node> target = std::move(_target)) target->HandleSingleTouchCanceled(_touch);
}

void TouchDispatcher::gatherTargets(Node& node, std::vector<Node*>& backToFront) {
    if (node._touchTarget) backToFront.push_back(&node);
    for (Node* child : node._children) gatherTargets(*child, backToFront);
}

} // namespace zorvel
