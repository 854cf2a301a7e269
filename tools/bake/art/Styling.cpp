/*
 * Applies a stamp's trailing options one by one, each to the result of those before. Order
 * therefore matters: an outline written before a scale is enlarged with the picture, one written
 * after it stays a pixel wide. Alongside the stencil, styled keeps the offset at which it is to be
 * placed.
 */
#include "bake/art/Styling.h"

#include "bake/art/Shapes.h"

namespace zorvel::bake {
namespace {

constexpr int LARGEST_SCALE = 16;

bool solid(const Stencil& stencil, int x, int y) {
    const Ink ink = stencil.peek(x, y);
    // An ink with another effect than Paint counts whatever its alpha.
    return ink.color.a >= 128 || ink.effect != Ink::Effect::Paint;
}

Stencil outlined(const Stencil& stencil, Ink ink) {
    const auto covered = [&](int x, int y) { return solid(stencil, x - 1, y - 1); };
    // One pixel is added on each side, so lookups shift by 1, and styled moves the offset back by
    // 1 to keep the picture in place.
    return Stencil::generate(stencil.w + 2, stencil.h + 2, [&](int x, int y) {
        return !covered(x, y) && anyNeighbour(x, y, 1, covered) ? ink : stencil.peek(x - 1, y - 1);
    });
}

Stencil shadowed(const Stencil& stencil, Ink ink) {
    return Stencil::generate(stencil.w + 1, stencil.h + 1, [&](int x, int y) {
        return !solid(stencil, x, y) && solid(stencil, x - 1, y - 1) ? ink : stencil.peek(x, y);
    });
}

} // namespace

StyledStencil styled(Stencil stencil, Arguments& args) {
    Point offset;
    const auto eachInk = [&](auto change) {
        for (Ink& ink : stencil.cells)
            if (ink.marks()) ink = change(ink);
    };
    while (!args.done()) {
        if (args.take("flip")) {
            stencil = stencil.flipped();
        } else if (args.take("flipv")) {
            // A sideways flip and a half turn together make an upside-down flip.
            stencil = stencil.flipped().turned().turned();
        } else if (args.take("turn")) {
            // The mask leaves 0 to 3 turns, also for negative numbers: -1 becomes 3.
            for (int turns = args.number("quarter turns") & 3; turns > 0; --turns) stencil = stencil.turned();
        } else if (args.take("scale")) {
            stencil = stencil.scaled(args.number("a scale", 1, LARGEST_SCALE));
        } else if (args.take("alpha")) {
            const int percent = args.number("a percentage", 0, 100);
            eachInk([&](Ink ink) { return Ink{ink.color.faded(percent, 100), ink.effect}; });
        } else if (args.take("solid")) {
            eachInk([one = args.ink()](Ink) { return one; });
        } else if (args.take("outline")) {
            stencil = outlined(stencil, args.ink());
            offset = {offset.x - 1, offset.y - 1};
        } else if (args.take("shadow")) {
            stencil = shadowed(stencil, args.ink());
        } else if (args.take("center")) {
            // Uses the present width and replaces the earlier x offset, so a scale written later
            // does not adjust it.
            offset.x = -(stencil.w / 2);
        } else if (args.take("right")) {
            offset.x = 1 - stencil.w;
        } else if (args.take("bottom")) {
            offset.y = 1 - stencil.h;
        } else {
            Recoloring recoloring;
            // Neighbouring changes are gathered before being applied, so that they can swap
            // colours.
            do recoloring.read(args);
            while (args.peek().find('=') != std::string::npos);
            eachInk([&](Ink ink) { return recoloring.appliedTo(ink); });
        }
    }
    return {std::move(stencil), offset};
}

} // namespace zorvel::bake
