/*
 * Defines the palette and turns names, grid characters and shading steps into inks. Names and the
 * default key draw on the same tables, so "red2" and its character give the same colour. Ramps are
 * ordered dark to light, which lets shading move by index.
 */
#include "bake/art/Palette.h"

#include <charconv>

namespace zorvel::bake {
namespace {

constexpr Rgba rgb(unsigned hex) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

// A ramp takes five consecutive characters from `firstKey`, so 'a' covers a to e. Ranges must not
// overlap each other or the single inks, since later entries overwrite earlier ones in the key.
struct NamedRamp {
    std::string_view name;
    char firstKey;
    Ramp shades;
};

constexpr NamedRamp RAMPS[] = {
    {"night", '0', {rgb(0x0b0a1f), rgb(0x171538), rgb(0x262257), rgb(0x3b3680), rgb(0x5d58ad)}},
    {"stone", '5', {rgb(0x22202e), rgb(0x3f3c52), rgb(0x6b6880), rgb(0xa09eb0), rgb(0xdcdbe3)}},
    {"red", 'a', {rgb(0x4a0d2a), rgb(0x8a1638), rgb(0xcf2f43), rgb(0xf26a5b), rgb(0xffb09a)}},
    {"wood", 'f', {rgb(0x2f1a1c), rgb(0x57301f), rgb(0x8a5230), rgb(0xbf8448), rgb(0xe8bf85)}},
    {"gold", 'k', {rgb(0x7a4a12), rgb(0xbd7e17), rgb(0xf0b429), rgb(0xffdf5e), rgb(0xfff6c2)}},
    {"green", 'p', {rgb(0x0d3330), rgb(0x155c3f), rgb(0x23944d), rgb(0x5ecb52), rgb(0xbdf08a)}},
    {"blue", 'u', {rgb(0x0f2a52), rgb(0x16508c), rgb(0x1f86c7), rgb(0x4cc3e8), rgb(0xb5f1fa)}},
    {"purple", 'A', {rgb(0x35134f), rgb(0x632380), rgb(0xa536ad), rgb(0xea5cc4), rgb(0xffb3e6)}},
    {"skin", 'F', {rgb(0x5e3a26), rgb(0x8f5a38), rgb(0xc68a58), rgb(0xf0b98c), rgb(0xffdcbc)}},
    {"grey", 'L', {rgb(0x404040), rgb(0x707070), rgb(0x999999), rgb(0xbfbfbf), rgb(0xe0e0e0)}},
};

constexpr Rgba WHITE = rgb(0xfffdf5);
// Tied to the first ramp's darkest shade, so reordering the table changes it.
constexpr Rgba NIGHT = RAMPS[0].shades[0];

struct NamedInk {
    std::string_view name;
    char key;
    Ink ink;
};

constexpr NamedInk INKS[] = {
    {"white", 'W', {WHITE}},
    {"black", 'K', {rgb(0x000000)}},
    {"pure", 'Q', {rgb(0xffffff)}},
    {"orange", 'R', {rgb(0xf58232)}},
    {"none", '.', {}},
    {"erase", '_', {.effect = Ink::Effect::Erase}},
    {"lighter", '+', {.effect = Ink::Effect::Lighter}},
    {"darker", '-', {.effect = Ink::Effect::Darker}},
};

// The whole text must be digits of the base; empty text, a sign, trailing characters or overflow
// give nothing.
std::optional<unsigned> wholeNumber(std::string_view text, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

} // namespace

Rgba Ink::appliedTo(Rgba pixel) const {
    if (effect == Effect::Paint) return blend(color, pixel);
    // Lightening or darkening leaves an empty pixel empty.
    if (effect == Effect::Erase || pixel.a == 0) return {};
    return shaded(pixel, effect == Effect::Lighter ? 1 : -1);
}

std::optional<Ramp> rampNamed(std::string_view name) {
    for (const auto& ramp : RAMPS)
        if (ramp.name == name) return ramp.shades;
    return {};
}

std::optional<Ink> inkNamed(std::string_view name) {
    if (name.empty()) return {};
    // The part before the slash is read as an ink of its own, and only a paint can be faded:
    // "red2/50" gets alpha (255 * 50 + 50) / 100 = 128.
    if (const auto slash = name.find('/'); slash != name.npos) {
        const auto ink = inkNamed(name.substr(0, slash));
        const auto percent = wholeNumber(name.substr(slash + 1), 10);
        if (!ink || ink->effect != Ink::Effect::Paint || !percent || *percent > 100) return {};
        return Ink{ink->color.faded(int(*percent), 100)};
    }
    if (name.size() == 7 && name[0] == '#') {
        if (const auto hex = wholeNumber(name.substr(1), 16)) return Ink{rgb(*hex)};
    }
    // A ramp's name needs its digit here: "red2" is an ink, "red" alone is not.
    if (name.back() >= '0' && name.back() <= '4') {
        if (const auto ramp = rampNamed(name.substr(0, name.size() - 1))) return Ink{(*ramp)[name.back() - '0']};
    }
    for (const auto& named : INKS)
        if (named.name == name) return named.ink;
    return {};
}

Key defaultKey() {
    Key key;
    for (const auto& ramp : RAMPS)
        for (std::size_t i = 0; i < ramp.shades.size(); ++i) key[std::size_t(ramp.firstKey) + i] = Ink{ramp.shades[i]};
    for (const auto& named : INKS) key[std::size_t(named.key)] = named.ink;
    key['S'] = Ink{NIGHT.faded(35, 100)};
    key['T'] = Ink{WHITE.faded(35, 100)};
    return key;
}

// The blend is the fallback for colours outside the ramps and for steps past either end, such as
// "gold4" going up. A ramp match ignores alpha, and the original alpha is put back at the end.
Rgba shaded(Rgba color, int step) {
    Rgba result = blend(step > 0 ? WHITE.faded(25, 100) : NIGHT.faded(25, 100), {color.r, color.g, color.b, 255});
    for (const auto& ramp : RAMPS)
        for (int i = 0; i < 5; ++i)
            if (ramp.shades[i].sameHue(color) && i + step >= 0 && i + step < 5) result = ramp.shades[i + step];
    result.a = color.a;
    return result;
}

} // namespace zorvel::bake
