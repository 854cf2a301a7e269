#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/AnimationRecord.h"

namespace zorvel {

/// One look of the lift.
struct LiftInfo {
    int id = 0;
    std::string_view name;
    int buxcost = 0; ///< One of the two prices is 0.
    int chipcost = 0;
    float yoffset = 0;     ///< The background's bottom edge, in points above the car's origin.
    float xDoorOffset = 0; ///< Points from the door's usual place.
    float yDoorOffset = 0;
    std::optional<std::string_view> holiday; ///< The seasonal event that sells it.

    std::string background() const { return "elevator_" + std::to_string(id); }
    /// The prefix of the door's frames.
    std::string door() const { return background() + "-door"; }
    std::span<const AnimationRecord> anims() const { return animationsOn(background()); }
};

/// Every lift that the player can own.
struct ZElevatorData {
    static constexpr int NUM_ELEVATORS = 22;

    /// By lift id. Saves and other players hold these ids, so a row never moves.
    static const std::array<LiftInfo, NUM_ELEVATORS> info;
};

} // namespace zorvel
