#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace zorvel {

class QuadBatch;
class Tween;
struct Placement;

struct Touch {
    /// In stage coordinates.
    Vec2 position;
};

/// A place in the scene's tree. A plain node draws nothing and serves as a container: its children follow its
/// position, scale, rotation, alpha and visibility, and later ones are drawn over earlier ones.
///
/// Any handler may add or remove any node, itself and its containers included.
class Node : public Object {
public:
    /// When `HandleUpdate` runs. `WhileVisible` costs nothing inside a hidden container.
    enum class Updates { Never, OnStage, WhileVisible };

    ~Node() override;

    float x() const { return _position.x; }
    float y() const { return _position.y; }
    Vec2 position() const { return _position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    void setPosition(Vec2 position) { _position = position; }
    void setPosition(float x, float y) { _position = {x, y}; }

    float scale() const { return _scale.x; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScaleX(float scale) { _scale.x = scale; }
    void setScaleY(float scale) { _scale.y = scale; }

    /// In degrees, counter-clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }

    /// Kept within 0..1.
    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

    /// The node's own flag, whatever its containers say.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// True when the node and all of its containers are visible.
    bool isShown() const;

    Node* container() const { return _container; }
    const std::vector<Ref<Node>>& children() const { return _children; }
    bool isOnStage() const { return _onStage; }

    /// Puts `child` in front of the others, taking it out of any other container.
    void addChild(Node* child) { addChildAt(child, _children.size()); }
    /// The same, at that place in the drawing order; 0 is the back.
    void addChildAt(Node* child, std::size_t index);
    void removeFromContainer();
    void removeAllChildren();
    void moveToFront();
    void moveToBack();

    /// Makes a child and adds it.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return addAt<T>({}, std::forward<Args>(args)...);
    }
    /// Makes a child and adds it at that position.
    template <class T, class... Args>
    Ref<T> addAt(Vec2 position, Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        child->setPosition(child->position() + position);
        addChild(child);
        return child;
    }

    /// From the node's own space to its container's.
    Transform localTransform() const;
    /// From the node's own space to stage coordinates.
    Transform globalTransform() const;
    Vec2 localToGlobal(Vec2 point) const { return globalTransform()(point); }
    Vec2 globalToLocal(Vec2 point) const { return globalTransform().inverse(point); }

    /// Starts a tween: `card->tween(0.25f).x(28).rotation(360).ease(Ease::Linear).then(...)`. Tweens and timers run
    /// whether or not their node is on a stage. They keep it alive, and with it the containers that it lies in now, so
    /// a callback may use any of those: a page can be closed while its card is still in the air.
    Tween& tween(float seconds);
    /// Runs `action` once, that much later.
    void after(float seconds, std::function<void()> action);
    /// Drops the node's tweens and timers without running their callbacks.
    void stopTweens();

protected:
    void setUpdates(Updates updates);
    /// A touch target is offered each new touch while it is on a stage, hidden or not, from front to back.
    void setTouchTarget(bool isTarget) { _touchTarget = isTarget; }

    /// Both run after the node's children have had theirs. Neither runs when the game is destroyed.
    virtual void HandleAddedToStage() {}
    virtual void HandleRemovedFromStage() {}
    virtual void HandleUpdate() {}

    /// True takes the touch: its moves and its end come here, and nothing behind sees it. A target that leaves the
    /// stage meanwhile has the touch cancelled.
    virtual bool HandleSingleTouchBegan(const Touch&) { return true; }
    virtual void HandleSingleTouchMoved(const Touch&) {}
    virtual void HandleSingleTouchEnded(const Touch&) {}
    virtual void HandleSingleTouchCanceled(const Touch&) {}

    /// Writes the node's own quads, which lie behind its children's.
    virtual void draw(QuadBatch&, const Placement&) const {}

private:
    friend class Scene;
    friend class TouchDispatcher;

    void detach();
    void followContainer();
    void connectUpdate();

    Vec2 _position;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _onStage = false;
    bool _touchTarget = false;
    Updates _updates = Updates::Never;
    Node* _container = nullptr;
    std::vector<Ref<Node>> _children;
};

} // namespace zorvel
