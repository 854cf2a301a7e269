#pragma once

#include <optional>
#include <vector>

#include "engine/Node.h"
#include "platform/App.h"

namespace zorvel {

/// Follows one finger at a time and hands its touch to the frontmost target that takes it. Other fingers are ignored
/// until that one has lifted.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Node& root) : _root(root) {}

    void dispatch(TouchEvent::Phase phase, int finger, Vec2 position);
    /// Cancels the touch if its target has left the stage.
    void checkTarget();
    void cancel();

private:
    void begin(int finger);
    static void gatherTargets(Node& node, std::vector<Node*>& backToFront);

    Node& _root;
    std::optional<int> _finger;
    Touch _touch;
    Ref<Node> _target;
};

} // namespace zorvel
