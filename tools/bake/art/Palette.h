#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "bake/art/Image.h"

namespace zorvel::bake {

/// What a stroke does to a pixel: blends a colour onto it, or changes what is there.
struct Ink {
    enum class Effect : std::uint8_t { Paint, Erase, Lighter, Darker };

    Rgba color;
    Effect effect = Effect::Paint;

    bool marks() const { return color.a > 0 || effect != Effect::Paint; }
    Rgba appliedTo(Rgba pixel) const;
};

/// Five shades, dark to light.
using Ramp = std::array<Rgba, 5>;
/// The ink that each grid character stands for.
using Key = std::array<std::optional<Ink>, 128>;

/// Reads "red2", "white", "#rrggbb", any of them with "/percent", "none", "erase", "lighter" or "darker".
std::optional<Ink> inkNamed(std::string_view name);
std::optional<Ramp> rampNamed(std::string_view name);
Key defaultKey();

/// The next shade up (+1) or down (-1) the colour's ramp; where there is none, a blend towards light or night.
Rgba shaded(Rgba color, int step);

} // namespace zorvel::bake
