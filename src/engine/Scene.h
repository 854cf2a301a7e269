#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Color.h"
#include "engine/Font.h"
#include "engine/Node.h"
#include "engine/QuadBatch.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Signal.h"
#include "engine/Singleton.h"
#include "engine/TouchDispatcher.h"
#include "engine/Tween.h"
#include "platform/App.h"

namespace zorvel {

/// The 2D world: stages of nodes, and the time, touches, tweens, atlases and chances that they share. Whatever holds a
/// node must be destroyed before the scene is.
class Scene : public Singleton<Scene> {
    // These come first so that they go last: a node's destructor may still reach the atlases.
    AtlasManager _atlases;
    Graveyard _graveyard;

public:
    /// Raised once a frame for what is no node. A node overrides `HandleUpdate` instead.
    Signal<> SignalUpdate;

    /// `displayScale` is the number of pixels to a point.
    explicit Scene(int displayScale);

    /// A new stage, in front of the earlier ones.
    Node& addStage();
    void setBackground(Color color) { _background = color; }

    /// Moves time on, then runs touches, updates and tweens, in that order.
    void beginFrame(const FrameInput& input);
    /// Destroys what has lost its last owner.
    void endFrame();
    void cancelTouch() { _touches.cancel(); }

    void draw(Renderer& renderer);
    /// Calls `visitor` for every shown node from back to front, placed in stage coordinates.
    void visitShown(const std::function<void(const Node&, const Placement&)>& visitor) const;

    /// Seconds of frames run so far; it stands still while the game is paused.
    double time() const { return _time; }
    float deltaTime() const { return _deltaTime; }
    std::uint32_t frameCount() const { return _frameCount; }
    /// The characters typed since the last frame.
    const std::string& typed() const { return _typed; }

    const Screen& screen() const { return _screen; }
    AtlasManager& atlases() { return _atlases; }
    SubtractiveRandom& sharedRandom() { return _sharedRandom; }
    EngineRandom& engineRandom() { return _engineRandom; }

    /// The one font that labels are set in.
    const Font& font() const { return _font; }
    void setFont(Font font) { _font = std::move(font); }

private:
    friend class Node;

    void updateVisibleNodes();
    void gatherVisibleUpdaters(Node& node);

    Screen _screen;
    Color _background = colors::BLACK;
    Font _font;
    SubtractiveRandom _sharedRandom;
    EngineRandom _engineRandom;

    double _time = 0;
    float _deltaTime = 0;
    std::uint32_t _frameCount = 0;
    std::string _typed;

    Ref<Node> _root = make<Node>();
    TouchDispatcher _touches{*_root};
    Tweens _tweens;
    Signal<> _updateNodes;
    std::vector<Node*> _visibleUpdaters;
    QuadBatch _batch;
};

inline Scene& scene() {
    return *Scene::instance;
}

} // namespace zorvel
