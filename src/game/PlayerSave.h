#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feed/PostSave.h"
#include "residents/MissionSave.h"
#include "tower/FloorSave.h"

namespace zorvel {

/// The player's plain values. The defaults are those of a new game.
struct PlayerValues {
    static constexpr int STANDARD_LOBBY = 100;

    std::int64_t coins = 42'000;
    std::int64_t bux = 40;
    std::int64_t chips = 5;
    std::int64_t winnings = 0;
    /// Touches so far. Of two copies of a game, the one with more is the newer.
    std::uint64_t tp = 0;
    /// In seconds of the calendar; 0 until the first start.
    std::int64_t installTime = 0;
    /// Other versions of the game write these. They are carried along unchanged.
    std::int64_t carriedLst = 0, carriedCb = 0, carriedBxb = 0;

    int roofId = 0, liftId = 0, lobbyId = STANDARD_LOBBY;
    std::vector<int> roofs{0}, lifts{0}, lobbies{STANDARD_LOBBY};
    float liftSpeed = 1;
    std::vector<std::string> characters{"artmajor"};
    std::vector<std::string> friends;
    /// -1 for no avatar.
    int avatarSeed = -1;
    std::optional<std::string> avatarCostume = "";

    /// -1 stands for none in these three.
    int tutMissionIndex = 0, nextTipMission = -1, tipMissionIndex = -1;
    /// A local day number.
    std::int64_t lastFireworkDay = 0;
    int consecFireworkDays = 0;

    bool soundEnabled = true, musicEnabled = true, notesEnabled = true, chAlertsEnabled = true, videosEnabled = true;
    /// The player has answered the question about video offers.
    bool videoCheck = false;
    bool vip = false;
    bool tampered = false;

    /// The identity at the sync service; empty until it has been given.
    std::string playerID, playerSalt, playerEmail;
    bool playerRegistered = false;
};

/// A whole game as plain data: what lies between the save text and the living tower.
struct PlayerSave {
    /// Of the game that wrote it; none when it does not say.
    std::optional<std::string> version;
    PlayerValues values;
    /// From the lobby up to the empty slot.
    std::vector<FloorSave> floors{{.floorId = PlayerValues::STANDARD_LOBBY}, {.floorId = 0}};
    std::optional<MissionSave> mission;
    /// Newest first.
    std::vector<PostSave> posts;

    /// Checks the text whole, in time proportional to its length. None when it is damaged; a damaged mission or post
    /// alone is left out.
    static std::optional<PlayerSave> FromBlock(std::string_view block);
    std::string ToBlock() const;
};

} // namespace zorvel
