#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "platform/Renderer.h"

namespace zorvel {

/// What a node inherits from its containers while it is drawn.
struct Placement {
    /// From the node's own space to the screen.
    Transform transform;
    float alpha = 1;
};

inline Rgba toRgba(Color color) {
    const auto channel = [](float value) { return std::uint8_t(std::min(std::max(value, 0.0f), 1.0f) * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// Corners in screen pixels, in the order top left, top right, bottom right, bottom left.
inline Quad makeQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, const TextureArea& area, Rgba color) {
    return {{{a.x, a.y, color, area.left, area.top},
             {b.x, b.y, color, area.right, area.top},
             {c.x, c.y, color, area.right, area.bottom},
             {d.x, d.y, color, area.left, area.bottom}}};
}

/// Collects a frame's quads and makes one draw call for each run that shares texture and blending. Its memory is kept
/// from frame to frame.
class QuadBatch {
public:
    void begin(Renderer& renderer, PixelSize screenSize);
    void end() { flush(); }

    /// Says what the next quads are drawn with.
    void use(const Texture& texture, Blend blend);
    /// Adds a rectangle of the node's own space, unless it lies off the screen. An upright one lands on whole pixels.
    void add(const Transform& transform, const Rect& rect, const TextureArea& area, Rgba color);
    /// Room for `count` quads, all of which the caller must write before it uses the batch again.
    std::span<Quad> reserve(std::size_t count);

private:
    void flush();

    Renderer* _renderer = nullptr;
    Rect _screen;
    const Texture* _texture = nullptr;
    Blend _blend = Blend::Normal;
    std::vector<Quad> _quads;
    std::size_t _used = 0;
};

} // namespace zorvel
