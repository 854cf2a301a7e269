/*
 * Turns shapes given in a command's coordinates into single pixels. Lines and polygons are first
 * gathered as lists of points, which plotOnce hands to Pen::plot; that maps each point onto the
 * image, applies clip and mask, and mixes the ink in. The free functions at the end draw nothing:
 * they answer whether a pixel belongs to a shape, and so serve as tests for Pen::cover.
 */
#include "bake/art/Pen.h"

#include <algorithm>
#include <cmath>

namespace zorvel::bake {
namespace {

std::vector<Point> trace(const std::vector<Point>& corners) {
    std::vector<Point> pixels;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Always from the upper end, so that mirrored lines get mirrored steps.
        const auto [from, to] = std::minmax(corners[i - 1], corners[i], [](Point a, Point b) { return a.y < b.y; });
        // The longer axis sets the number of steps, which leaves no gaps: (0,0) to (4,2) takes 4
        // steps with y at 0, 1, 1, 2, 2. The 1 prevents a division by zero when both ends are the
        // same point.
        const int steps = std::max({std::abs(to.x - from.x), to.y - from.y, 1});
        const auto along = [&](int distance, int step) { return int(std::lround(double(distance) * step / steps)); };
        for (int step = 0; step <= steps; ++step)
            pixels.push_back({from.x + along(to.x - from.x, step), from.y + along(to.y - from.y, step)});
    }
    return pixels;
}

void plotOnce(const Pen& pen, std::vector<Point> pixels, Ink ink) {
    // Corners belong to two lines and so occur twice. Sorting is needed because std::unique drops
    // only neighbouring duplicates.
    std::ranges::sort(pixels);
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    for (const Point pixel : pixels) pen.plot(pixel.x, pixel.y, ink);
}

} // namespace

Area Pen::onImage(Area area) const {
    // Mirrored, the right column lands leftmost: with origin.x 20, x 2 and w 5, column 6 goes to
    // 14, the new left side.
    const Point corner = onImage(Point{direction > 0 ? area.x : area.x + area.w - 1, area.y});
    return {corner.x, corner.y, area.w, area.h};
}

void Pen::plot(int x, int y, Ink ink) const {
    const Point p = onImage(Point{x, y});
    if (!clip.contains(p.x, p.y) || (mask && !mask->at(p.x, p.y))) return;
    Rgba& pixel = image->at(p.x, p.y);
    pixel = behind ? blend(pixel, ink.appliedTo({})) : ink.appliedTo(pixel);
}

void Pen::place(const Stencil& stencil, Point corner) const {
    stencil.area().each([&](int x, int y) { plot(corner.x + x, corner.y + y, stencil.at(x, y)); });
}

void Pen::polyline(const std::vector<Point>& corners, Ink ink) const {
    plotOnce(*this, trace(corners), ink);
}

void Pen::polygon(std::vector<Point> corners, Ink ink) const {
    // Closes the outline, so `corners` must not be empty.
    corners.push_back(corners.front());
    std::vector<Point> pixels = trace(corners);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    for (int y = top.y; y < bottom.y; ++y) {
        std::vector<double> crossings;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Point a = corners[i - 1], b = corners[i];
            // Counting an end on the row as above it gives each row an even number of crossings,
            // and level edges, which would divide by zero, drop out.
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + double(b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            for (int x = int(std::ceil(crossings[i - 1])); x <= crossings[i]; ++x) pixels.push_back({x, y});
    }
    plotOnce(*this, std::move(pixels), ink);
}

bool inEllipse(Area bounds, int x, int y) {
    constexpr double TRIM = 0.2; // Keeps the smallest discs from being squares.
    const double dx = (2 * (x - bounds.x) + 1 - bounds.w) / (bounds.w - TRIM);
    const double dy = (2 * (y - bounds.y) + 1 - bounds.h) / (bounds.h - TRIM);
    return bounds.contains(x, y) && dx * dx + dy * dy <= 1;
}

bool inRounded(Area bounds, int radius, int x, int y) {
    // Distances to the nearest sides fold all four corners into one. Radius 0 leaves a plain
    // rectangle; radius 1 removes just the corner pixels.
    const int fromSide = std::min(x - bounds.x, bounds.x + bounds.w - 1 - x);
    const int fromEnd = std::min(y - bounds.y, bounds.y + bounds.h - 1 - y);
    if (fromSide < 0 || fromEnd < 0) return false;
    const int diameter = 2 * radius + 1;
    return fromSide >= radius || fromEnd >= radius || inEllipse({0, 0, diameter, diameter}, fromSide, fromEnd);
}

bool inDither(int percent, int x, int y) {
    constexpr int ORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // At 50 percent the limit is 800, which orders 0 to 7 stay below: 8 pixels of 16.
    return ORDER[y & 3][x & 3] * 100 + 50 < percent * 16;
}

} // namespace zorvel::bake
