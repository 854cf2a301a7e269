#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Singleton.h"

namespace zorvel {

struct ZCostume {
    /// Its key in saves and missions, and what the shop calls it.
    std::string name;
    /// The figure's frames are "costumes/" + `file`.
    std::string file;
    /// In bux.
    std::int64_t cost = 0;
    Color shoe;
};

/// The outfits that residents can wear, from the resource "Text/costumes".
class ZCostumeTable : public Singleton<ZCostumeTable> {
public:
    /// Throws `std::runtime_error` when the resource is missing or malformed.
    ZCostumeTable();

    const std::vector<ZCostume> costumes;

    /// Null when there is none.
    const ZCostume* costumeByName(std::string_view costumeName) const;
    const ZCostume& randomCostume() const;
};

} // namespace zorvel
