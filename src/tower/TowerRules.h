#pragma once

#include <cstdint>

#include "platform/Time.h"

/// The tower's prices and times. `level` is a floor's level, `tier` a product's (0 to 2), and `floorCount` counts the
/// lobby and the empty slot too.
namespace zorvel::rules {

inline constexpr int TIERS = 3;
inline constexpr int HOTEL_BEDS = 3;
inline constexpr int LOBBY_PLACES = 5;
/// What any tier earns while it has stock.
inline constexpr int COINS_PER_MINUTE = 12;

constexpr int orderMinutes(int level, int tier) {
    return level * level * (tier + 1);
}
constexpr Ticks orderTime(int level, int tier) {
    return orderMinutes(level, tier) * TICKS_PER_MINUTE;
}
constexpr int orderUnits(int level, int tier) {
    return 3 * COINS_PER_MINUTE * orderMinutes(level, tier);
}
constexpr int coinsPerUnit(int tier) {
    return tier + 1;
}
constexpr Ticks salePeriod(int tier) {
    return coinsPerUnit(tier) * TICKS_PER_MINUTE / COINS_PER_MINUTE;
}
/// In coins; `discount` is 0..1.
int orderPrice(int level, int tier, float discount);

/// How many spans of ten minutes are begun in that time; 0 for none left.
constexpr std::int64_t startedTenMinutes(Ticks left) {
    return left > 0 ? (left - 1) / (10 * TICKS_PER_MINUTE) + 1 : 0;
}
/// These three are in bux.
constexpr std::int64_t orderRushPrice(Ticks left) {
    return 3 * startedTenMinutes(left);
}
constexpr std::int64_t constructionRushPrice(Ticks left) {
    return 12 * startedTenMinutes(left);
}
constexpr std::int64_t upgradePrice(int level) {
    return 30 * level * level;
}

constexpr float stayHours(int level) {
    return 0.25f * float(level);
}
/// The coins that a guest pays on leaving.
constexpr int roomRate(int level) {
    return (175 * level * level + 1) / 2;
}
/// In bux.
constexpr std::int64_t bookingPrice(int level) {
    return (5 * level + 1) / 2;
}

/// In coins.
std::int64_t newFloorPrice(int floorCount);
/// The bux that build a floor of that price at once.
std::int64_t buildNowPrice(std::int64_t coinPrice);
/// Not positive for the first two floors, which open at once.
constexpr Ticks constructionTime(int story) {
    return (story - 3) * TICKS_PER_HOUR / 2;
}

} // namespace zorvel::rules
