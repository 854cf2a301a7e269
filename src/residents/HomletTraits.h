#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/FloorType.h"
#include "engine/Color.h"

namespace zorvel {

/// Who a seed is. Saves hold only the seed, so the order of the draws behind this is part of the save format.
struct HomletTraits {
    explicit HomletTraits(int seed);

    bool male;
    std::string_view firstName, lastName, from;
    int bmonth, bday;

    Color skin, hair, shoes, pants, shirt;
    /// The numbers of the designs worn.
    std::optional<int> glasses, hairAccessory;
    std::optional<Color> tie, earrings;
    /// The hat's element; empty for none.
    std::string hat;
    Color hatColor;
};

/// "FIRST LAST", or "F. LAST" where that would be too long for a list.
std::string displayName(std::string_view firstName, std::string_view lastName);

inline constexpr int TOP_SKILL = 9;
/// 0 to `TOP_SKILL`.
int skillForSeed(int seed, FloorType type);

} // namespace zorvel
