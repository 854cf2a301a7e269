#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Renderer.h"

namespace zorvel {

struct ScreenPoint {
    float x = 0, y = 0;
};

/// Where the screen lies in a window: as large as fits, in its own shape, centred.
struct Letterbox {
    PixelSize screen;
    int left, top, width, height;

    Letterbox(PixelSize screenSize, PixelSize window) : screen(screenSize) {
        const double scale = std::min(double(window.width) / screen.width, double(window.height) / screen.height);
        width = std::max(1, int(std::lround(screen.width * scale)));
        height = std::max(1, int(std::lround(screen.height * scale)));
        left = (window.width - width) / 2;
        top = (window.height - height) / 2;
    }

    /// False for a point of the window that lies on the bars.
    bool contains(float x, float y) const { return x >= left && x < left + width && y >= top && y < top + height; }

    ScreenPoint toScreen(float x, float y) const {
        return {(x - left) * screen.width / width, (y - top) * screen.height / height};
    }
};

} // namespace zorvel
