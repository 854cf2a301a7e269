/*
 * Holds the drawing commands, the table that finds them by name, and the colour changes that
 * stamps use as well. A command takes its arguments in the order they are written, since reading
 * one moves on to the next, and then draws through the pen. Shapes with a position go through the
 * pen's offset and mirror. Commands that treat the whole clip, such as fill, outline and scroll,
 * work in the image's own coordinates instead.
 */
#include "bake/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace zorvel::bake {
namespace {

constexpr int LIGHT_STEPS = 3;
constexpr int LIGHT_PERCENT = 40;

int roundness(Arguments& args) {
    return args.take("round") ? args.number("a radius", 0) : 0;
}

/// A light's colour at its brightest.
Rgba lightColor(Arguments& args) {
    const Rgba color = args.ink().color;
    // An opaque colour is weakened to LIGHT_PERCENT, while one that brings its own transparency
    // keeps it.
    return color.a == 255 ? color.faded(LIGHT_PERCENT, 100) : color;
}

// Asks for at least 1, because callers divide by the result, as checker does by its cell size. The
// fallback is not checked, so it has to suit the caller too.
int optionalCount(Arguments& args, std::string_view what, int otherwise) {
    return args.hasNumber() ? args.number(what, 1) : otherwise;
}

/// Replaces every pixel within the clip by `pixelAt(image as it was, x, y)`.
void rework(const Pen& pen, auto pixelAt) {
    // The copy is needed because pixels are overwritten while others are still to be read: scroll
    // would otherwise pick up pixels it has already moved. The result replaces the pixel outright,
    // whatever `pen.behind` says.
    const Image before = *pen.image;
    pen.clip.each([&](int x, int y) {
        if (!pen.mask || pen.mask->at(x, y)) pen.image->at(x, y) = pixelAt(before, x, y);
    });
}

void fill(Arguments& args, const Pen& pen) {
    // The clip is in image coordinates, so the pen's offset and mirror must be taken off first.
    pen.unmoved().cover(pen.clip, args.ink(), [](int, int) { return true; });
}

void px(Arguments& args, const Pen& pen) {
    const auto points = args.points(1);
    const Ink ink = args.ink();
    for (const Point point : points) pen.plot(point.x, point.y, ink);
}

void rect(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink ink = args.ink();
    const int radius = roundness(args);
    pen.cover(area, ink, [&](int x, int y) { return inRounded(area, radius, x, y); });
}

void border(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink ink = args.ink();
    const int radius = roundness(args);
    const auto outside = [&](int x, int y) { return !inRounded(area, radius, x, y); };
    // A pixel belongs to the border if it is inside and one of its four direct neighbours is not.
    // Diagonal neighbours do not count, which keeps rounded corners thin.
    pen.cover(area, ink, [&](int x, int y) { return !outside(x, y) && anyNeighbour(x, y, 1, outside); });
}

void box(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink face = args.ink();
    Ink light{shaded(face.color, 1)}, dark{shaded(face.color, -1)};
    // The two edge inks come as a pair: whoever gives the light one must give the dark one too.
    if (args.hasInk()) {
        light = args.ink();
        dark = args.ink();
    }
    // Swapped after reading, so that "sunk" also turns round edges with inks of their own.
    if (args.take("sunk")) std::swap(light, dark);
    const int radius = roundness(args);
    const auto outside = [&](int x, int y) { return !inRounded(area, radius, x, y); };
    area.each([&](int x, int y) {
        if (outside(x, y)) return;
        // The top edge wins over the sides, so the top right corner is light. The bottom left
        // corner is left out here and becomes dark.
        const bool lit = outside(x, y - 1) || (outside(x - 1, y) && !outside(x, y + 1));
        pen.plot(x, y, lit ? light : outside(x + 1, y) || outside(x, y + 1) ? dark : face);
    });
}

void ellipse(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    pen.cover(area, args.ink(), [&](int x, int y) { return inEllipse(area, x, y); });
}

void ring(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink ink = args.ink();
    const int thickness = optionalCount(args, "a thickness", 1);
    const Area hole{area.x + thickness, area.y + thickness, area.w - 2 * thickness, area.h - 2 * thickness};
    const auto outside = [&](int x, int y) { return !inEllipse(area, x, y); };
    pen.cover(area, ink, [&](int x, int y) {
        // One pixel of thickness is found by neighbours, as in border, rather than by subtracting
        // a smaller ellipse. For thicker rings the hole shrinks on both sides: width 9 and
        // thickness 2 leave a hole 5 wide.
        return !outside(x, y) && (thickness == 1 ? anyNeighbour(x, y, 1, outside) : !inEllipse(hole, x, y));
    });
}

void line(Arguments& args, const Pen& pen) {
    const auto corners = args.points(2);
    pen.polyline(corners, args.ink());
}

void poly(Arguments& args, const Pen& pen) {
    const auto corners = args.points(3);
    pen.polygon(corners, args.ink());
}

void gradient(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    std::vector<Ink> inks;
    while (inks.size() < 2 || args.hasInk()) inks.push_back(args.ink());
    bool across = false;
    int seam = 0;
    // The options may come in either order. Any other word goes to finish, which must not return
    // while words remain, or this loop would not end.
    while (!args.done()) {
        if (args.take("across"))
            across = true;
        else if (args.take("dither"))
            seam = optionalCount(args, "a seam's width", 2);
        else
            args.finish();
    }
    const int bands = int(inks.size()), length = across ? area.w : area.h;
    area.each([&](int x, int y) {
        const int along = across ? x - area.x : y - area.y;
        int band = 0;
        for (int next = 1; next < bands; ++next) {
            // The seam is centred on the border between two bands. With length 12, three bands and
            // a seam of 4, the first border is at 4 and its seam covers 2 to 5, where the
            // percentages are 25, 25, 50 and 75. A seam of 0 gives a hard edge, and the test for
            // narrow seams also keeps it from dividing by zero.
            const int intoSeam = along - next * length / bands + seam / 2;
            // A narrow seam is a plain chequer; a wide one thickens by quarters.
            const int percent = seam < 3 ? 50 : 25 * (1 + 3 * intoSeam / seam);
            if (intoSeam >= seam || (intoSeam >= 0 && inDither(percent, x, y))) band = next;
        }
        pen.plot(x, y, inks[band]);
    });
}

void checker(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink first = args.ink(), second = args.hasInk() ? args.ink() : Ink{};
    // The height falls back on the width, so the width has to be read first. One number therefore
    // makes square cells.
    const int w = optionalCount(args, "a cell's width", 1), h = optionalCount(args, "a cell's height", w);
    // Positions are counted from the area's corner, so the pattern moves with the area and its
    // first cell has the first ink.
    area.each([&](int x, int y) { pen.plot(x, y, ((x - area.x) / w + (y - area.y) / h) % 2 ? second : first); });
}

void dither(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink ink = args.ink();
    const int percent = optionalCount(args, "a percentage", 50);
    pen.cover(area, ink, [&](int x, int y) { return inDither(percent, x, y); });
}

void speckle(Arguments& args, const Pen& pen) {
    const Area area = args.area();
    const Ink ink = args.ink();
    const int count = args.number("a count", 0);
    const int seed = args.hasNumber() ? args.number("a seed") : 0;
    // The standard fixes this engine's output, so every machine bakes the same picture.
    std::mt19937 random(unsigned(seed * 7919 + area.x * 131 + area.y + args.moment.turn * 977) + 31U * ink.color.r +
                        ink.color.g);
    // The size tests keep an empty area from causing a remainder by zero. Specks may fall on the
    // same pixel, so `count` is an upper limit.
    for (int i = 0; i < count && area.w > 0 && area.h > 0; ++i) {
        // Drawn in a statement of its own: C++ leaves the order in which arguments are evaluated
        // open, and two draws within one call could swap x and y between compilers.
        const int x = area.x + int(random() % unsigned(area.w));
        pen.plot(x, area.y + int(random() % unsigned(area.h)), ink);
    }
}

void glow(Arguments& args, const Pen& pen) {
    const Point centre = args.point();
    const int rx = args.number("a radius", 1), ry = optionalCount(args, "a radius", rx);
    const Rgba color = lightColor(args);
    const int steps = optionalCount(args, "a number of steps", LIGHT_STEPS);
    Area{-rx, -ry, 2 * rx + 1, 2 * ry + 1}.each([&](int x, int y) {
        // Brightness falls in rings. With radius 4 and 3 steps, x = 2 gives 2 / 4.4 * 3 = 1.36,
        // hence level 2 of 3. The added 0.4 keeps the outermost pixel on each axis at level 1;
        // without it, x = 4 would reach level 0 and vanish.
        const int level = steps - int(std::hypot(x / (rx + 0.4), y / (ry + 0.4)) * steps);
        if (level > 0) pen.plot(centre.x + x, centre.y + y, {color.faded(level, steps)});
    });
}

void cone(Arguments& args, const Pen& pen) {
    const Point from = args.point();
    const int fromWidth = args.number("a width", 1);
    const Point to = args.point();
    const int toWidth = args.number("a width", 1);
    const Rgba color = lightColor(args);
    const int steps = optionalCount(args, "a number of steps", LIGHT_STEPS);
    const int rows = std::abs(to.y - from.y) + 1;
    for (int row = 0; row < rows; ++row) {
        // The lower limit of 1 avoids dividing by zero when both ends share a row. Then t is 0 and
        // the single row has the first width.
        const double t = row / std::max(1.0, rows - 1.0);
        const double middle = std::lerp(from.x, to.x, t), reach = std::lerp(fromWidth, toWidth, t) / 2;
        // The division rounds down, so 9 rows and 3 steps give three rows each at 3, 2 and 1
        // thirds. As `row` stays below `rows`, the last row still has at least one step of light.
        const Ink ink{color.faded(steps - row * steps / rows, steps)};
        for (int x = int(std::ceil(middle - reach)); x <= middle + reach; ++x)
            pen.plot(x, to.y > from.y ? from.y + row : from.y - row, ink);
    }
}

void outline(Arguments& args, const Pen& pen) {
    const Ink ink = args.ink();
    const bool inner = args.take("inner");
    // Neighbours are looked up in a copy, or freshly drawn outline would count as part of the
    // picture and spread.
    const Image before = *pen.image;
    // Pixels from alpha 128 up count as the picture. Normally the line lies on empty pixels next
    // to it; "inner" swaps the sides, so that it lies on the picture's own edge.
    const auto isOtherSide = [&](int x, int y) { return (before.peek(x, y).a >= 128) != inner; };
    pen.unmoved().cover(pen.clip, ink,
                        [&](int x, int y) { return !isOtherSide(x, y) && anyNeighbour(x, y, 1, isOtherSide); });
}

void mirror(Arguments& args, const Pen& pen) {
    const bool down = args.take("down");
    const Area a = pen.clip;
    rework(pen, [&](const Image& before, int x, int y) {
        // The smaller coordinate wins, so the left or upper half is copied over the other. With
        // a.x 0 and width 8, x = 6 reads from min(6, 1) = 1, while x = 1 stays itself.
        return down ? before.at(x, std::min(y, 2 * a.y + a.h - 1 - y))
                    : before.at(std::min(x, 2 * a.x + a.w - 1 - x), y);
    });
}

void scroll(Arguments& args, const Pen& pen) {
    const Point by = args.point();
    const Area a = pen.clip;
    // The remainder of a negative number is negative in C++, hence the second round: -1 with size
    // 8 becomes 7.
    const auto wrapped = [](int value, int size) { return (value % size + size) % size; };
    rework(pen, [&](const Image& before, int x, int y) {
        return before.at(a.x + wrapped(x - a.x - by.x, a.w), a.y + wrapped(y - a.y - by.y, a.h));
    });
}

void recolor(Arguments& args, const Pen& pen) {
    Recoloring recoloring;
    do recoloring.read(args);
    while (!args.done());
    rework(pen, [&](const Image& before, int x, int y) { return recoloring.appliedTo({before.at(x, y)}).color; });
}

// A command is found by name only if it is listed here.
constexpr std::pair<std::string_view, ShapeCommand> COMMANDS[] = {
    {"fill", fill},       {"px", px},         {"rect", rect},       {"border", border},   {"box", box},
    {"ellipse", ellipse}, {"ring", ring},     {"line", line},       {"poly", poly},       {"gradient", gradient},
    {"checker", checker}, {"dither", dither}, {"speckle", speckle}, {"glow", glow},       {"cone", cone},
    {"outline", outline}, {"mirror", mirror}, {"scroll", scroll},   {"recolor", recolor},
};

} // namespace

ShapeCommand shapeCommand(std::string_view name) {
    for (const auto& [known, command] : COMMANDS)
        if (known == name) return command;
    return nullptr;
}

void Recoloring::read(Arguments& args) {
    const std::string word = args.word("a change such as red=blue");
    if (word == "-") return;
    const auto sides = splitAt(word, '=');
    if (sides.size() != 2) args.fail("unexpected '" + word + "'");
    const auto from = rampNamed(sides[0]), to = rampNamed(sides[1]);
    // A left side that names no ramp is a single colour, and then the right side has to be one as
    // well.
    if (!from) {
        _changes.emplace_back(args.inkFrom(sides[0]).color, args.inkFrom(sides[1]).color);
        return;
    }
    // Ramp to ramp goes step by step, which needs a target at least as long as the source. If the
    // right side is a single colour, all steps turn into it.
    for (std::size_t i = 0; i < from->size(); ++i)
        _changes.emplace_back((*from)[i], to ? (*to)[i] : args.inkFrom(sides[1]).color);
}

Ink Recoloring::appliedTo(Ink ink) const {
    if (ink.color.a == 0) return ink;
    // The first match is returned at once and not looked up again, so "red=blue blue=red" swaps
    // the two. The ink's own alpha is passed on, to keep soft edges soft.
    for (const auto& [from, to] : _changes)
        if (from.sameHue(ink.color)) return {to.faded(ink.color.a, 255)};
    return ink;
}

} // namespace zorvel::bake
