/*
 * Draws one tinted picture around its anchor and turns a wanted size into a scale. Without an
 * element, sizing and drawing do nothing.
 */
#include "engine/Sprite.h"

#include "engine/QuadBatch.h"

namespace zorvel {

Rgba Drawable::tint(const Placement& placement) const {
    return toRgba(_color.withAlpha(_color.a * placement.alpha));
}

Sprite::Sprite(Element element, Vec2 anchor) : _element(std::move(element)) {
    setAnchor(anchor);
}

Sprite::Sprite(std::string_view elementName, Vec2 anchor) : Sprite(atlases().get(elementName), anchor) {}

Rect Sprite::textureRect() const {
    return _element ? Rect::anchored(anchor(), _element->width, _element->height) : Rect{};
}

void Sprite::setWidth(float width) {
    // Dividing by the unscaled width keeps repeated calls from compounding: a picture 50 wide set
    // to 100 gets scale 2, however often it is set.
    if (_element) setScaleX(width / _element->width);
}

void Sprite::setHeight(float height) {
    if (_element) setScaleY(height / _element->height);
}

void Sprite::setSize(float width, float height) {
    // Both setters are virtual, so a sliced sprite takes the size as its own and leaves its scale
    // alone.
    setWidth(width);
    setHeight(height);
}

void Sprite::draw(QuadBatch& batch, const Placement& placement) const {
    if (!_element) return;
    batch.use(*_element->texture, blend());
    // The qualified call bypasses overrides of the rectangle, so this quad keeps the element's own
    // size.
    batch.add(placement.transform, Sprite::textureRect(), _element->area, tint(placement));
}

Ref<Sprite> makeRectangle(float width, float height, Color color, Vec2 anchor) {
    auto rectangle = make<Sprite>("white_pixel", anchor);
    rectangle->setSize(width, height);
    rectangle->setColor(color);
    return rectangle;
}

} // namespace zorvel
