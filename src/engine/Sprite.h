#pragma once

#include <string_view>

#include "engine/Atlas.h"
#include "engine/Color.h"
#include "engine/Node.h"

namespace zorvel {

/// Anchors that pages use again and again.
namespace anchors {
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
} // namespace anchors

/// A node that draws something tinted, of which the anchor point (0..1 on each axis) sits at the node's position.
class Drawable : public Node {
public:
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

    Vec2 anchor() const { return _anchor; }
    float anchorX() const { return _anchor.x; }
    float anchorY() const { return _anchor.y; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    void setAnchorX(float anchor) { _anchor.x = anchor; }
    void setAnchorY(float anchor) { _anchor.y = anchor; }

protected:
    /// The colour of the node's vertices.
    Rgba tint(const Placement& placement) const;

private:
    Color _color;
    Blend _blend = Blend::Normal;
    Vec2 _anchor = anchors::CENTRE;
};

/// One picture. A missing one is invisible and has no size.
class Sprite : public Drawable {
public:
    explicit Sprite(Element element, Vec2 anchor = anchors::CENTRE);
    explicit Sprite(std::string_view elementName, Vec2 anchor = anchors::CENTRE);

    const Element& element() const { return _element; }
    void setElement(Element element) { _element = std::move(element); }
    void setElementByName(std::string_view name) { _element = atlases().get(name); }

    /// The picture's rectangle in the sprite's own space, so before scaling.
    virtual Rect textureRect() const;

    /// The size as shown, which is the picture's times the scale. Setting it sets the scale.
    virtual float width() const { return scaleX() * textureRect().width; }
    virtual float height() const { return scaleY() * textureRect().height; }
    virtual void setWidth(float width);
    virtual void setHeight(float height);
    void setSize(float width, float height);

    /// Whether a point in stage coordinates lies on the picture's rectangle.
    bool contains(Vec2 point) const { return textureRect().contains(globalToLocal(point)); }

protected:
    void draw(QuadBatch& batch, const Placement& placement) const override;

private:
    Element _element;
};

/// A plain rectangle of one colour.
Ref<Sprite> makeRectangle(float width, float height, Color color, Vec2 anchor = anchors::CENTRE);

} // namespace zorvel
