/*
 * Runs the scene's frame and walks its tree for drawing and visiting. beginFrame moves the clock,
 * then handles touches, update signals, visible nodes and tweens in that order; endFrame destroys
 * what lost its last owner meanwhile. Drawing goes through walkShown, which hands each node its
 * accumulated placement.
 */
#include "engine/Scene.h"

#include "platform/Host.h"

namespace zorvel {
namespace {

template <class Visitor>
void walkShown(const Node& node, const Placement& outer, const Visitor& visit) {
    const Placement placement{outer.transform * node.localTransform(), outer.alpha * node.alpha()};
    if (placement.alpha == 0) return;
    visit(node, placement);
    for (const Node* child : node.children()) {
        if (child->isVisible()) walkShown(*child, placement, visit);
    }
}

} // namespace

// _engineRandom is seeded with the first draw of _sharedRandom, which must therefore be
// initialised before it.
Scene::Scene(int displayScale)
    : Singleton(this),
      _screen(host().screenSize(), displayScale),
      _sharedRandom(std::int32_t(host().randomSeed())),
      _engineRandom(_sharedRandom.next()) {
    // The root has no container to take this from; followContainer passes it on to whatever is
    // added below.
    _root->_onStage = true;
}

Node& Scene::addStage() {
    return *_root->add<Node>();
}

void Scene::beginFrame(const FrameInput& input) {
    _deltaTime = input.deltaTime;
    _time += input.deltaTime;
    ++_frameCount;
    _typed = input.typed;

    _touches.checkTarget();
    for (const TouchEvent& event : input.touches) {
        // The inverse turns screen pixels into stage coordinates.
        _touches.dispatch(event.phase, event.finger, _screen.toPixels().inverse({event.x, event.y}));
    }
    SignalUpdate();
    _updateNodes();
    updateVisibleNodes();
    _tweens.advanceTo(_time);
}

void Scene::endFrame() {
    _graveyard.empty();
}

// Gathers before running, since a handler may change the child lists being walked. Nodes dropped
// meanwhile stay valid until endFrame, and those taken off the stage are skipped; one that was
// merely hidden still gets this update.
void Scene::updateVisibleNodes() {
    _visibleUpdaters.clear();
    gatherVisibleUpdaters(*_root);
    for (Node* node : _visibleUpdaters) {
        if (node->isOnStage()) node->HandleUpdate();
    }
}

void Scene::gatherVisibleUpdaters(Node& node) {
    if (node._updates == Node::Updates::WhileVisible) _visibleUpdaters.push_back(&node);
    for (Node* child : node._children) {
        // Only the visible flag counts here: a node with alpha 0 is still updated.
        if (child->isVisible()) gatherVisibleUpdaters(*child);
    }
}

void Scene::draw(Renderer& renderer) {
    renderer.clear(toRgba(_background));
    _batch.begin(renderer, _screen.pixels);
    walkShown(*_root, {_screen.toPixels()},
              [this](const Node& node, const Placement& placement) { node.draw(_batch, placement); });
    _batch.end();
}

void Scene::visitShown(const std::function<void(const Node&, const Placement&)>& visitor) const {
    // Starts from the identity, so visitors get stage coordinates where draw gets pixels.
    walkShown(*_root, {}, visitor);
}

const Screen& screen() {
    return scene().screen();
}

AtlasManager& atlases() {
    return scene().atlases();
}

SubtractiveRandom& sharedRandom() {
    return scene().sharedRandom();
}

EngineRandom& engineRandom() {
    return scene().engineRandom();
}

} // namespace zorvel
