/*
 * Draws one quad on SDL's software renderer by one of two paths. An upright rectangle in a single
 * colour becomes a texture copy with whole-pixel source and target areas and explicit mirroring.
 * Any other quad becomes two triangles whose coordinates are adjusted to that renderer's rounding.
 * A quad with a corner out of reach is not drawn at all.
 */
#include "platform/video/SoftwareQuad.h"

#include <algorithm>
#include <cmath>

namespace zorvel {

namespace {

/// Pixels from the screen's corner. No picture reaches further, and the bound keeps the arithmetic in range.
constexpr float REACH = 30'000;

struct Run {
    int first, count;
};

/// The pixels whose centres lie between two edges.
Run pixelsBetween(float a, float b) {
    // Pixel i has its centre at i + 0.5, and an edge exactly on a centre counts that pixel to the
    // run that starts there. Edges 1.2 and 3.7 give first 1 and count 3. Rectangles that share an
    // edge therefore neither overlap nor leave a gap.
    const int first = int(std::ceil(std::min(a, b) - 0.5f));
    return {first, int(std::ceil(std::max(a, b) - 0.5f)) - first};
}

// A span too thin to hold a texel's centre still yields one texel: 0.26 to 0.28 of 16 texels is
// 4.16 to 4.48, which gives texel 4.
Run texelsBetween(float a, float b, int size) {
    const Run run = pixelsBetween(a * size, b * size);
    return run.count > 0 ? run : Run{int(a * size), 1};
}

PixelSize sizeOf(SDL_Texture* texture) {
    PixelSize size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    return size;
}

bool isWithinReach(const Vertex& corner) {
    // NaN fails these comparisons as well, so it never reaches the conversions to int.
    return std::abs(corner.x) < REACH && std::abs(corner.y) < REACH;
}

// Only equality along the edges is tested, so mirrored quads pass, while a picture turned by a
// quarter fails because its u and v run along the wrong sides.
bool isUprightInOneColor(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.v == b.v && b.u == c.u && c.v == d.v &&
           d.u == a.u && a.color == b.color && a.color == c.color && a.color == d.color;
}

// `from` and `to` are opposite corners in either order; their order is what tells mirroring.
void drawRectangle(SDL_Renderer* device, SDL_Texture* texture, const Vertex& from, const Vertex& to) {
    const Run x = pixelsBetween(from.x, to.x), y = pixelsBetween(from.y, to.y);
    if (x.count == 0 || y.count == 0) return;
    const PixelSize size = sizeOf(texture);
    const Run u = texelsBetween(from.u, to.u, size.width), v = texelsBetween(from.v, to.v, size.height);

    const SDL_Rect source{u.first, v.first, u.count, v.count};
    const SDL_Rect target{x.first, y.first, x.count, y.count};
    // The copy is mirrored when position and texture run in opposite directions. x from 50 to 10
    // with u from 0 to 1 flips; if both run backwards, they cancel out.
    const int flip = ((from.x > to.x) != (from.u > to.u) ? SDL_FLIP_HORIZONTAL : 0) |
                     ((from.y > to.y) != (from.v > to.v) ? SDL_FLIP_VERTICAL : 0);
    // Both values stay on the texture between calls, so they are set every time, even for plain
    // white.
    SDL_SetTextureColorMod(texture, from.color.r, from.color.g, from.color.b);
    SDL_SetTextureAlphaMod(texture, from.color.a);
    SDL_RenderCopyEx(device, texture, &source, &target, 0, nullptr, SDL_RendererFlip(flip));
}

void drawTriangles(SDL_Renderer* device, SDL_Texture* texture, const Quad& quad) {
    const PixelSize size = sizeOf(texture);
    const float lastU = std::ranges::max(quad.corners, {}, &Vertex::u).u;
    const float lastV = std::ranges::max(quad.corners, {}, &Vertex::v).v;
    // SDL rounds texture positions down and leaves out a triangle's last row and column of texels.
    const auto widened = [](float position, float last, int texels) {
        // With 16 texels and u from 0.25 to 0.5, the ends become 4.5/16 and 9.5/16. The cap keeps
        // a picture that ends at 1 inside the texture.
        return std::min(1.0f, position + (position == last ? 1.5f : 0.5f) / texels);
    };
    const auto corner = [&](int index) -> SDL_Vertex {
        const auto& [x, y, color, u, v] = quad.corners[index];
        // The renderer rounds positions down, so the added half makes that rounding to the
        // nearest: 10.7 becomes 11.2 and lands on 11.
        return {{x + 0.5f, y + 0.5f},
                {color.r, color.g, color.b, color.a},
                {widened(u, lastU, size.width), widened(v, lastV, size.height)}};
    };
    // Yields corners 0, 1, 2 and then 0, 2, 3.
    for (const int second : {1, 2}) {
        const SDL_Vertex triangle[] = {corner(0), corner(second), corner(second + 1)};
        SDL_RenderGeometry(device, texture, triangle, std::size(triangle), nullptr, 0);
    }
}

} // namespace

void drawSoftwareQuad(SDL_Renderer* device, SDL_Texture* texture, const Quad& quad) {
    if (!std::ranges::all_of(quad.corners, isWithinReach)) return;
    if (isUprightInOneColor(quad)) {
        drawRectangle(device, texture, quad.corners[0], quad.corners[2]);
    } else {
        drawTriangles(device, texture, quad);
    }
}

} // namespace zorvel
