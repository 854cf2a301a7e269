#pragma once

#include "bake/art/Palette.h"

namespace zorvel::bake {

/// Inks waiting to be put on a picture.
using Stencil = Raster<Ink>;

/// Draws on an image through an offset, a mirror, a clip and a mask. A prefix hands a changed copy to its command.
struct Pen {
    Image* image = nullptr;
    Area clip; ///< in the image's own coordinates, as is the mask
    const Raster<std::uint8_t>* mask = nullptr;
    Point origin;
    int direction = 1; ///< -1 when x runs leftwards
    bool behind = false;

    Point onImage(Point point) const { return {origin.x + direction * point.x, origin.y + point.y}; }
    Area onImage(Area area) const;
    /// A pen with the same clip and mask that takes the image's own coordinates.
    Pen unmoved() const { return {.image = image, .clip = clip, .mask = mask, .behind = behind}; }

    void plot(int x, int y, Ink ink) const;
    /// Plots the pixels of `area` for which `covers(x, y)` holds.
    void cover(Area area, Ink ink, auto covers) const {
        area.each([&](int x, int y) {
            if (covers(x, y)) plot(x, y, ink);
        });
    }
    void place(const Stencil& stencil, Point corner) const;
    /// Both plot each pixel once, so that a translucent ink stays even.
    void polyline(const std::vector<Point>& corners, Ink ink) const;
    void polygon(std::vector<Point> corners, Ink ink) const;
};

bool inEllipse(Area bounds, int x, int y);
bool inRounded(Area bounds, int radius, int x, int y);
/// Whether an ordered dither of `percent` covers the pixel.
bool inDither(int percent, int x, int y);

/// Whether `holds(x, y)` for one of the four pixels `distance` away.
bool anyNeighbour(int x, int y, int distance, auto holds) {
    return holds(x - distance, y) || holds(x + distance, y) || holds(x, y - distance) || holds(x, y + distance);
}

} // namespace zorvel::bake
