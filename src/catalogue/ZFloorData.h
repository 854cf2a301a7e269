#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/AnimationRecord.h"
#include "catalogue/FloorType.h"
#include "engine/Singleton.h"

namespace zorvel {

/// One kind of floor.
struct FloorInfo {
    int id = 0;
    std::string_view name;
    FloorType type = FloorType::None;

    // Casinos.
    FloorSubType subtype = FloorSubType::None;
    std::string_view game;       ///< The art set of its game page.
    float gameanimtime = 0.265f; ///< Seconds a frame of that page's animation.
    LoopDelay gameanimdelay;

    std::optional<std::string_view> character; ///< Joins the player's collection once the floor is built.
    bool hidechar = false;                     ///< The character does not stand on the floor.

    // Lobbies. One of the two prices is 0.
    int buxcost = 0;
    int chipcost = 0;
    std::optional<std::string_view> holiday; ///< The seasonal event that sells it.

    // Businesses: the products' names and pictures, by tier.
    std::array<std::string_view, 3> prods;
    std::array<std::string_view, 3> prodimgs;

    std::string background() const { return "floor" + std::to_string(id); }
    std::span<const AnimationRecord> anims() const { return animationsOn(background()); }
};

/// Every kind of floor that a tower can hold.
struct ZFloorData {
    static constexpr int NUM_FLOORS = 138;

    /// By floor id. Saves and other players hold these ids, so a row never moves.
    static const std::array<FloorInfo, NUM_FLOORS> info;

    /// The business that the resident of this seed dreams of working in.
    static int DreamFloorIdForSeed(std::int32_t seed);
};

/// The mark "charfound" of the floor rows, set when a floor unlocks its row's character. The running game owns the one
/// set; it is never saved, so it outlasts an adopted cloud save but not a restart.
class ZFloorMarks : public Singleton<ZFloorMarks> {
public:
    ZFloorMarks() : Singleton(this) {}

    static bool charFound(const FloorInfo& row) { return instance->_charFound.test(std::size_t(row.id)); }
    static void setCharFound(const FloorInfo& row) { instance->_charFound.set(std::size_t(row.id)); }

private:
    std::bitset<ZFloorData::NUM_FLOORS> _charFound;
};

} // namespace zorvel
