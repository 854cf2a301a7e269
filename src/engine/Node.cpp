/*
 * Keeps the links of the scene's tree and tells nodes when they enter or leave the stage. Adding
 * and removing first change the links through detach, then call followContainer, which carries the
 * new stage state down the subtree, connects updates and runs the handlers. Transforms are
 * composed on demand along the chain of containers.
 */
#include "engine/Node.h"

#include <cassert>
#include <cmath>

#include "engine/Scene.h"

namespace zorvel {

// Children with other owners outlive this node, so their plain back pointers are cleared.
Node::~Node() {
    for (Node* child : _children) child->_container = nullptr;
}

bool Node::isShown() const {
    return _visible && (!_container || _container->isShown());
}

// `keep` holds the child while detach erases what may be its last Ref. The index is clamped after
// that: moving the first of three children to the front asks for 3, finds two left and inserts at
// 2.
void Node::addChildAt(Node* child, std::size_t index) {
    assert(child && child != this);
    const Ref<Node> keep(child);
    child->detach();
    _children.insert(_children.begin() + std::ptrdiff_t(std::min(index, _children.size())), keep);
    child->_container = this;
    child->followContainer();
}

void Node::removeFromContainer() {
    if (!_container) return;
    const Ref<Node> keep(this);
    detach();
    followContainer();
}

void Node::removeAllChildren() {
    // The copy keeps the children alive and the loop valid while handlers change the list; a child
    // that a handler has moved elsewhere is left there.
    for (Node* child : std::vector(_children)) {
        if (child->_container == this) child->removeFromContainer();
    }
}

void Node::moveToFront() {
    if (_container) _container->addChild(this);
}

void Node::moveToBack() {
    if (_container) _container->addChildAt(this, 0);
}

void Node::detach() {
    if (Node* from = std::exchange(_container, nullptr)) std::erase(from->_children, this);
}

void Node::followContainer() {
    const bool onStage = _container && _container->_onStage;
    // A move between two containers on the stage ends here, without any handler.
    if (onStage == _onStage) return;
    _onStage = onStage;
    if (_updates == Updates::OnStage) connectUpdate();

    // A handler may rearrange the tree, so each child asks its container afresh.
    for (Node* child : std::vector(_children)) child->followContainer();
    // A child's handler may have moved this node on or off the stage; that nested call has already
    // run the matching handler.
    if (_onStage != onStage) return;
    onStage ? HandleAddedToStage() : HandleRemovedFromStage();
}

void Node::setUpdates(Updates updates) {
    _updates = updates;
    if (_onStage) connectUpdate();
}

void Node::connectUpdate() {
    Signal<>& signal = scene()._updateNodes;
    signal.disconnect(this);
    if (_onStage && _updates == Updates::OnStage) signal.connect(this, &Node::HandleUpdate);
}

Transform Node::localTransform() const {
    // Gives exact zeros for b and c, by which QuadBatch::add recognises an upright picture.
    if (_rotation == 0) return {_scale.x, 0, 0, _scale.y, _position.x, _position.y};
    const float sine = std::sin(_rotation * RADIANS_PER_DEGREE);
    const float cosine = std::cos(_rotation * RADIANS_PER_DEGREE);
    return {cosine * _scale.x, -sine * _scale.y, sine * _scale.x, cosine * _scale.y, _position.x, _position.y};
}

Transform Node::globalTransform() const {
    return _container ? _container->globalTransform() * localTransform() : localTransform();
}

Tween& Node::tween(float seconds) {
    return scene()._tweens.start(*this, seconds);
}

void Node::after(float seconds, std::function<void()> action) {
    tween(seconds).then(std::move(action));
}

void Node::stopTweens() {
    scene()._tweens.stop(*this);
}

} // namespace zorvel
