#include "engine/QuadBatch.h"

#include <cmath>

namespace zorvel {
namespace {

Vec2 snapped(Vec2 p) {
    // Centred pictures often lie on exact half pixels. Rounding just off the half sends both of their edges the same
    // way, whatever the float error, so they keep their size.
    constexpr float ALMOST_HALF = 0.49f;
    return {std::floor(p.x + ALMOST_HALF), std::floor(p.y + ALMOST_HALF)};
}

} // namespace

void QuadBatch::begin(Renderer& renderer, PixelSize screenSize) {
    _renderer = &renderer;
    _screen = {0, 0, float(screenSize.width), float(screenSize.height)};
}

void QuadBatch::use(const Texture& texture, Blend blend) {
    if (&texture == _texture && blend == _blend) return;
    flush();
    _texture = &texture;
    _blend = blend;
}

void QuadBatch::add(const Transform& transform, const Rect& rect, const TextureArea& area, Rgba color) {
    if (color.a == 0 || !transform.bounds(rect).overlaps(_screen)) return;

    const bool upright = transform.b == 0 && transform.c == 0;
    const auto corner = [&](float x, float y) { return upright ? snapped(transform({x, y})) : transform({x, y}); };
    reserve(1)[0] = makeQuad(corner(rect.x, rect.top()), corner(rect.right(), rect.top()), corner(rect.right(), rect.y),
                             corner(rect.x, rect.y), area, color);
}

std::span<Quad> QuadBatch::reserve(std::size_t count) {
    if (_used + count > _quads.size()) _quads.resize(std::max(_used + count, 2 * _quads.size()));
    _used += count;
    return {_quads.data() + _used - count, count};
}

void QuadBatch::flush() {
    if (_used > 0) _renderer->draw(*_texture, _blend, {_quads.data(), _used});
    _used = 0;
}

} // namespace zorvel
