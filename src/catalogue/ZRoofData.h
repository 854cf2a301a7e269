#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/AnimationRecord.h"
#include "engine/Color.h"

namespace zorvel {

/// Up to five colours, of which each burst takes one at random.
class FireworkColors {
public:
    constexpr FireworkColors(std::initializer_list<Color> list) {
        for (const Color& color : list) _colors.at(_size++) = color;
    }

    std::size_t size() const { return _size; }
    const Color& operator[](std::size_t index) const { return _colors[index]; }
    const Color* begin() const { return _colors.data(); }
    const Color* end() const { return begin() + _size; }

private:
    std::array<Color, 5> _colors;
    std::size_t _size = 0;
};

/// One roof.
struct RoofInfo {
    int id = 0;
    std::string_view name;
    int buxcost = 0; ///< One of the two prices is 0.
    int chipcost = 0;
    FireworkColors fwcolors;
    std::optional<std::string_view> platform; ///< The only platform that sells it; "hidden" for the club's prizes.
    std::optional<std::string_view> holiday;  ///< The seasonal event that sells it.

    std::string background() const { return "roof" + std::to_string(id); }
    /// Holds the background and its animations' frames; load it before showing the roof.
    std::string atlas() const { return "Atlases/Roofs/" + background(); }
    std::span<const AnimationRecord> anims() const { return animationsOn(background()); }
};

/// Every roof that can crown the tower.
struct ZRoofData {
    static constexpr int NUM_ROOFS = 45;

    /// By roof id. Saves, gifts and other players hold these ids, so a row never moves.
    static const std::array<RoofInfo, NUM_ROOFS> info;
};

} // namespace zorvel
