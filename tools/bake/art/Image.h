#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvel::bake {

/// A colour with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
    bool sameHue(Rgba other) const { return r == other.r && g == other.g && b == other.b; }
    /// This colour with its alpha multiplied by `part / whole`.
    Rgba faded(int part, int whole) const { return {r, g, b, std::uint8_t((a * part + whole / 2) / whole)}; }
};

struct Point {
    int x = 0, y = 0;

    auto operator<=>(const Point&) const = default;
};

struct Area {
    int x = 0, y = 0, w = 0, h = 0;

    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Area within(Area other) const;

    /// Calls `visit(x, y)` for every pixel, row by row.
    void each(auto visit) const {
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column) visit(column, row);
    }
};

/// A rectangle of cells, with y growing downwards.
template <class Cell>
struct Raster {
    int w = 0, h = 0;
    std::vector<Cell> cells;

    Raster() = default;
    Raster(int width, int height) : w(width), h(height), cells(std::size_t(width) * std::size_t(height)) {}

    bool operator==(const Raster&) const = default;
    Area area() const { return {0, 0, w, h}; }
    Cell& at(int x, int y) { return cells[std::size_t(y * w + x)]; }
    const Cell& at(int x, int y) const { return cells[std::size_t(y * w + x)]; }
    /// The cell, or an empty one beyond the edges.
    Cell peek(int x, int y) const { return area().contains(x, y) ? at(x, y) : Cell{}; }

    /// A raster whose cells are `cellAt(x, y)`.
    static Raster generate(int width, int height, auto cellAt) {
        Raster made(width, height);
        made.area().each([&](int x, int y) { made.at(x, y) = cellAt(x, y); });
        return made;
    }

    Raster cropped(Area part) const {
        return generate(part.w, part.h, [&](int x, int y) { return peek(part.x + x, part.y + y); });
    }
    Raster flipped() const {
        return generate(w, h, [&](int x, int y) { return at(w - 1 - x, y); });
    }
    /// A quarter turn clockwise.
    Raster turned() const {
        return generate(h, w, [&](int x, int y) { return at(y, h - 1 - x); });
    }
    Raster scaled(int times) const {
        return generate(w * times, h * times, [&](int x, int y) { return at(x / times, y / times); });
    }
};

using Image = Raster<Rgba>;

/// `top` seen in front of `bottom`.
Rgba blend(Rgba top, Rgba bottom);
/// Blends `top` onto `target` with its top left corner at `corner`.
void overlay(Image& target, const Image& top, Point corner);

/// Both throw when the file cannot be used.
Image readPng(const std::filesystem::path& file);
void writePng(const std::filesystem::path& file, const Image& image);

} // namespace zorvel::bake
