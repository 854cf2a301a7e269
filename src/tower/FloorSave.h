#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "residents/HomletSave.h"
#include "tower/TowerRules.h"

namespace zorvel {

/// One floor as saves keep it. The defaults are those of a floor that has just opened.
struct FloorSave {
    /// Far above anything that play reaches, and low enough that no price overflows.
    static constexpr int HIGHEST_LEVEL = 1000;

    struct Tier {
        int stock = 0;
        /// The delivery, and then the last point of the tier's selling grid.
        Ticks lastSale = 0;
    };
    struct Slot {
        std::optional<HomletSave> resident;
        VIPType vipType = VIPType::None; // in a lobby
        Ticks checkoutTime = 0;          // in a hotel
        float stayHours = 0;
    };

    int floorId = 0;
    /// When construction ends; 0 once the opening has been announced.
    Ticks openDate = 0;
    int level = 1;
    /// -1 while no order runs.
    int stockingTier = -1;
    Ticks stockingStartTime = 0;
    std::int64_t lastFreePlayDay = 0;
    int chipsSpent = 0;
    int buxWon = 0;
    std::array<Tier, rules::TIERS> tiers;
    std::array<Slot, rules::LOBBY_PLACES> slots;

    /// None when the record is damaged.
    static std::optional<FloorSave> FromBlock(std::string_view block);
    std::string ToBlock() const;
};

} // namespace zorvel
