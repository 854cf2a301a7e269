#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/FloorType.h"

namespace zorvel {

/// What a save keeps of the current mission. What it lacks comes from the mission's row.
struct MissionSave {
    int id = 0;
    int floorId = 0;
    std::optional<std::string> propStr;
    std::optional<int> count;
    std::optional<FloorType> floorType;
    bool completed = false;

    /// None when the record is damaged.
    static std::optional<MissionSave> FromBlock(std::string_view block);
    std::string ToBlock() const;
};

} // namespace zorvel
