#pragma once

#include "engine/Geometry.h"
#include "platform/Renderer.h"

namespace zorvel {

/// The screen in points: the origin at its centre, y upwards.
struct Screen {
    /// `displayScale` is the number of pixels to a point.
    Screen(PixelSize size, int scale)
        : pixels(size),
          displayScale(float(scale)),
          width(float(size.width) / displayScale),
          height(float(size.height) / displayScale),
          halfWidth(width / 2),
          halfHeight(height / 2) {}

    PixelSize pixels;
    float displayScale;
    float width, height;
    float halfWidth, halfHeight;

    Rect rect() const { return {-halfWidth, -halfHeight, width, height}; }
    /// From points to pixels counted from the top left corner.
    Transform toPixels() const {
        return {displayScale, 0, 0, -displayScale, float(pixels.width) / 2, float(pixels.height) / 2};
    }
};

/// The running game's screen.
const Screen& screen();

} // namespace zorvel
