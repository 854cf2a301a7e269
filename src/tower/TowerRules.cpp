/*
 * Works out the order, new-floor and instant-build prices in plain arithmetic.
 */
#include "tower/TowerRules.h"

#include <algorithm>
#include <cmath>

namespace zorvel::rules {

int orderPrice(int level, int tier, float discount) {
    return int(std::ceil((1 - discount) * float(orderMinutes(level, tier) * 10)));
}

std::int64_t newFloorPrice(int floorCount) {
    const auto built = float(floorCount - 1);
    return std::max<std::int64_t>(10'000, std::llround(built * built * 2000 - float(13 - floorCount) * 10'000));
}

std::int64_t buildNowPrice(std::int64_t coinPrice) {
    // The integer division leaves whole hundreds: 132,000 coins give 396,000 / 12,500 = 31, so
    // 3,100.
    return std::max<std::int64_t>(2000, 3 * coinPrice / 12'500 * 100);
}

} // namespace zorvel::rules
