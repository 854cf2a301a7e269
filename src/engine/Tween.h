#pragma once

#include <array>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "engine/Node.h"

namespace zorvel {

/// `BackOut` overshoots a little before it settles.
enum class Ease { BackOut, Linear };

class Tweens;

/// Moves properties of one node, from the values they have when its delay is over. Naming a property takes it away
/// from the node's earlier tweens, which still complete. With no property at all it is a timer.
///
/// Set it up in the expression that starts it, and do not keep the reference.
class Tween {
public:
    Tween(Tweens& owner, Node& node, double now, float seconds);

    Tween& x(float target) { return to(X, target); }
    Tween& y(float target) { return to(Y, target); }
    Tween& position(Vec2 target) { return x(target.x).y(target.y); }
    Tween& scaleX(float target) { return to(SCALE_X, target); }
    Tween& scaleY(float target) { return to(SCALE_Y, target); }
    Tween& scale(float target) { return scaleX(target).scaleY(target); }
    Tween& rotation(float target) { return to(ROTATION, target); }
    Tween& alpha(float target) { return to(ALPHA, target); }

    Tween& delay(float seconds);
    /// `BackOut` unless it is set.
    Tween& ease(Ease ease);
    Tween& then(std::function<void()> completion);

private:
    friend class Tweens;

    enum Property { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA, PROPERTY_COUNT };
    struct Track {
        std::optional<float> from;
        float to;
    };

    Tween& to(Property property, float target);
    void advance(double now);

    Tweens& _owner;
    Ref<Node> _node;
    std::vector<Ref<Node>> _containers; // what the completion may use
    double _start;
    float _duration;
    Ease _ease = Ease::BackOut;
    std::array<std::optional<Track>, PROPERTY_COUNT> _tracks;
    std::function<void()> _completion;
    bool _over = false;
};

/// Every running tween and timer. They advance in the order they were started.
class Tweens {
public:
    Tween& start(Node& node, float seconds);
    void stop(const Node& node);
    /// One started by a completion first advances on the next call.
    void advanceTo(double now);

private:
    friend class Tween;

    std::list<Tween> _running;
};

} // namespace zorvel
