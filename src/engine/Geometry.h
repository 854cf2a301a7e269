#pragma once

#include <algorithm>

namespace zorvel {

/// In points, y upwards.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

/// x and y are the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    /// The rectangle whose anchor point (0..1 on each axis) lies at the origin.
    static constexpr Rect anchored(Vec2 anchor, float width, float height) {
        return {-anchor.x * width, -anchor.y * height, width, height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    /// The left and bottom edges belong to it, the right and top edges do not.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    bool operator==(const Rect&) const = default;
};

inline constexpr float RADIANS_PER_DEGREE = 0.017453292f;

/// An affine map: (x, y) goes to (a·x + b·y + tx, c·x + d·y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = (*this)({inner.tx, inner.ty});
        return {a * inner.a + b * inner.c,
                a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,
                c * inner.b + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The point that maps to `p`. At scale 0 it is not finite, and so lies in no rectangle.
    Vec2 inverse(Vec2 p) const {
        const float determinant = a * d - b * c;
        const Vec2 offset = p - Vec2{tx, ty};
        return {(d * offset.x - b * offset.y) / determinant, (a * offset.y - c * offset.x) / determinant};
    }

    /// The smallest upright rectangle around the mapped one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 centre = (*this)(rect.centre());
        const float width = std::max(a, -a) * rect.width + std::max(b, -b) * rect.height;
        const float height = std::max(c, -c) * rect.width + std::max(d, -d) * rect.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
};

} // namespace zorvel
