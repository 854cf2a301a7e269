#pragma once

#include "catalogue/ZFloorData.h"
#include "game/PlayerSave.h"
#include "platform/HeadlessHost.h"
#include "platform/Settings.h"

/// Saves to start a test or a benchmark from.
namespace zorvel {

/// When a game starts, unless its options say otherwise.
inline const Ticks NOON = HeadlessHost::Options().clock;

inline constexpr int HOTEL = 2, SLOTS = 3, POKER = 7, BLACKJACK = 8, PIZZERIA = 25, SHOP = 27;

inline FloorSave empty(int id) {
    return {.floorId = id, .lastFreePlayDay = dayNumber(toLocal(NOON))};
}

/// With three workers who dream of other floors, or three guests who leave in an hour.
inline FloorSave staffed(int id, int level = 1) {
    FloorSave floor = empty(id);
    floor.level = level;
    for (int slot = 0; slot < rules::TIERS; ++slot) {
        floor.slots[std::size_t(slot)] = {
            .resident = HomletSave{.seed = 10 * id + slot, .dreamFloorId = id == 5 ? 6 : 5},
            .checkoutTime = NOON + TICKS_PER_HOUR,
            .stayHours = 1};
    }
    return floor;
}

inline FloorSave stocked(int id, int units = 1000, int level = 1) {
    FloorSave floor = staffed(id, level);
    if (isBusiness(ZFloorData::info[std::size_t(id)].type)) floor.tiers.fill({units, NOON});
    return floor;
}

/// A rich player past the tutorial, who has met every character and has nothing waiting.
inline PlayerSave towerWith(const std::vector<FloorSave>& floors) {
    PlayerSave save{.version = std::string(settings::VERSION)};
    save.floors.insert(save.floors.begin() + 1, floors.begin(), floors.end());
    PlayerValues& values = save.values;
    values.coins = 1'000'000;
    values.bux = 100'000;
    values.chips = 1000;
    values.tutMissionIndex = -1;
    values.lastFireworkDay = dayNumber(toLocal(NOON));
    values.videoCheck = true;
    values.videosEnabled = false;
    for (const FloorInfo& floor : ZFloorData::info) {
        if (floor.character && floor.type != FloorType::Lobby) values.characters.emplace_back(*floor.character);
    }
    return save;
}

/// Of so many floors, lobby and slot included, all staffed and stocked for days. There can be 111.
inline PlayerSave busyTower(std::size_t floorCount = 111) {
    std::vector<FloorSave> floors;
    for (const FloorInfo& floor : ZFloorData::info) {
        if (floor.type != FloorType::None && floor.type != FloorType::Lobby)
            floors.push_back(stocked(floor.id, 30'000, 10));
    }
    floors.resize(floorCount - 2);
    return towerWith(floors);
}

inline PlayerSave penniless(PlayerSave save) {
    save.values.coins = save.values.bux = save.values.chips = 0;
    return save;
}

/// With one more visitor in the lobby.
inline PlayerSave withVisitor(PlayerSave save, VIPType type, int dreamFloorId = 5) {
    auto& place = *std::ranges::find_if(save.floors[0].slots, [](const auto& slot) { return !slot.resident; });
    place = {.resident = HomletSave{.seed = 12345, .dreamFloorId = dreamFloorId}, .vipType = type};
    return save;
}

} // namespace zorvel
