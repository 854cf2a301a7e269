/*
 * Describes a colour as four floats, with `constexpr` helpers to build one and a set of named
 * constants.
 */
#pragma once

namespace zorvel {

/// Channels in 0..1.
struct Color {
    // The default is opaque white.
    float r = 1, g = 1, b = 1, a = 1;

    // Takes channels of 0 to 255, so 51 becomes 0.2. Values outside that range are not clamped.
    static constexpr Color rgb(int r, int g, int b) { return {float(r) / 255, float(g) / 255, float(b) / 255, 1}; }
    static constexpr Color grey(float level) { return {level, level, level, 1}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, without a tolerance.
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color GREY = Color::grey(0.5f);
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color CYAN{0, 1, 1, 1};
inline constexpr Color MAGENTA{1, 0, 1, 1};
inline constexpr Color YELLOW = Color::rgb(255, 235, 4);
} // namespace colors

} // namespace zorvel
