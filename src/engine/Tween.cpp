/*
 * Runs timed property changes and timers against the scene's clock. A tween joins the running list
 * first and is set up there by chained calls; each pass then works out its values from the total
 * time elapsed, not from the last step, and drops it once it is over.
 */
#include "engine/Tween.h"

#include "engine/Scene.h"

namespace zorvel {
namespace {

/// Six frames of 1/60 s must count as 0.1 s, however the floats round.
constexpr double TOLERANCE = 1e-5;

struct Accessor {
    float (Node::*get)() const;
    void (Node::*set)(float);
};

/// In the order of `Tween::Property`.
constexpr Accessor ACCESSORS[] = {
    {&Node::x, &Node::setX},
    {&Node::y, &Node::setY},
    {&Node::scaleX, &Node::setScaleX},
    {&Node::scaleY, &Node::setScaleY},
    {&Node::rotation, &Node::setRotation},
    {&Node::alpha, &Node::setAlpha},
};

float eased(Ease ease, float progress) {
    if (ease == Ease::Linear) return progress;
    constexpr float OVERSHOOT = 1.70158f;
    const float left = progress - 1;
    // This is 0 at the start and 1 at the end but goes past 1 between: progress 0.5 gives about
    // 1.088, so a move from 0 to 100 is then near 109.
    return left * left * ((OVERSHOOT + 1) * left + OVERSHOOT) + 1;
}

} // namespace

Tween::Tween(Tweens& owner, Node& node, double now, float seconds)
    : _owner(owner), _node(&node), _start(now), _duration(seconds) {}

Tween& Tween::delay(float seconds) {
    _start += seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::then(std::function<void()> completion) {
    _completion = std::move(completion);
    // The containers are gathered at this call, so the node must already be in its place in the
    // tree for them to be kept alive.
    for (Node* above = _node->container(); above; above = above->container()) _containers.emplace_back(above);
    return *this;
}

Tween& Tween::to(Property property, float target) {
    // This tween is in the list too, so the clearing must come before its own track is set.
    for (Tween& other : _owner._running) {
        if (other._node == _node) other._tracks[property].reset();
    }
    _tracks[property] = Track{.to = target};
    return *this;
}

void Tween::advance(double now) {
    const double elapsed = now - _start;
    if (_over || elapsed < -TOLERANCE) return;

    // A duration of 0 is over on its first step past the delay, so the division below is not
    // reached with it.
    _over = elapsed >= _duration - TOLERANCE;
    const float share = _over ? 1 : eased(_ease, float(elapsed) / _duration);
    for (std::size_t property = 0; property < _tracks.size(); ++property) {
        auto& track = _tracks[property];
        if (!track) continue;
        const auto [get, set] = ACCESSORS[property];
        // The last step writes the target itself, which leaves no rounding error behind.
        if (!track->from) track->from = (*_node.*get)();
        (*_node.*set)(_over ? track->to : *track->from + (track->to - *track->from) * share);
    }
    if (_over && _completion) _completion();
}

Tween& Tweens::start(Node& node, float seconds) {
    return _running.emplace_back(*this, node, scene().time(), seconds);
}

void Tweens::stop(const Node& node) {
    for (Tween& tween : _running) {
        // Marking instead of erasing keeps the list intact if a completion calls this during a
        // pass. A stopped tween skips its completion and goes when a pass ends.
        if (tween._node == &node) tween._over = true;
    }
}

void Tweens::advanceTo(double now) {
    auto tween = _running.begin();
    // List iterators stay valid while completions append, and the count taken beforehand leaves
    // the new tweens out of this pass.
    for (std::size_t left = _running.size(); left > 0; --left) (tween++)->advance(now);
    _running.remove_if([](const Tween& each) { return each._over; });
}

} // namespace zorvel
