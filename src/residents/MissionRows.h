#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/FloorType.h"

namespace zorvel {

/// What a mission asks of the player, and what its `propStr` and `count` mean.
enum class MissionType {
    None,
    GiveMoney,    ///< Accept `count` of the currency `propStr`: "coin", "bux" or "chip".
    FullyStock,   ///< Stock all three products of a floor, or fill a hotel's beds.
    SingleStock,  ///< Stock any one product of a floor.
    FindPips,     ///< Find `count` residents in the costume `propStr`.
    FindProps,    ///< Find `count` items; `propStr` is "element prefix,seconds per frame".
    AddGuests,    ///< Check in `count` guests in the costume `propStr`.
    CasinoWin,    ///< Win a game on a casino floor.
    GiveJob,      ///< Put a resident to work.
    NumFloors,    ///< Grow the tower to `count` floors, the lobby and the empty slot included.
    UpgradeFloor, ///< Raise a floor's level.
    VisitScreen,  ///< Open the `GameScreen` that `count` holds.
};

/// Where a `VisitScreen` mission sends the player. Saves hold these numbers.
enum class GameScreen { None = 0, Cloud = 1, PlayersClub = 3, Upgrades = 4 };

/// A mission as it is first given.
struct MissionRow {
    std::uint32_t id = 0; ///< Unique within its own table only. Saves hold it.
    MissionType type = MissionType::None;
    std::string_view charId; ///< The special character who gives it.
    std::optional<std::string_view> propStr;
    int count = 0;
    FloorType floorType = FloorType::None; ///< The type of floor that it is bound to, if any.
    std::string_view text;                 ///< The giver's speech; may hold %floorname%, %count% and %propstr%.
};

inline constexpr int NUM_MISSIONS = 237;
inline constexpr int NUM_TUTMISSIONS = 6;

/// What the special characters ask for once the tutorial is over. A row's id is its index.
std::span<const MissionRow> regularMissionRows();

/// The tutorial's steps in order. A row's id is its index.
std::span<const MissionRow> tutorialMissionRows();

/// Pointers to screens that the player may have missed. The ids have a gap, so search by id.
std::span<const MissionRow> tipMissionRows();

} // namespace zorvel
