#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ZFloorData.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "game/PlayerSave.h"
#include "online/Reply.h"

namespace zorvel {

class ZCHPost;
class ZFloor;
class ZHomlet;
class ZMission;

/// The fields of one of `ZPlayer::friends`: "name|code", and "|time" once a tip has been sent. They point into the
/// text.
struct FriendEntry {
    explicit FriendEntry(std::string_view entry);

    std::string_view name;
    /// In either letter case; empty in a malformed entry.
    std::string_view code;
    Ticks lastTip = 0;
};

/// What a quick stock of the whole tower would do and cost.
struct QuickStockPrice {
    std::int64_t coins = 0, bux = 0;
    int checkouts = 0, floors = 0;

    std::string offer() const;
};

/// Everything that belongs to the player and outlives a run.
class ZPlayer : public Listener, public Singleton<ZPlayer> {
public:
    static constexpr std::size_t MOST_POSTS = 15;
    static constexpr std::string_view UNBUILT_FLOOR_NAME = "???";

    /// Has no floors until `load` is called.
    ZPlayer();
    ~ZPlayer();

    static bool Exists() { return instance != nullptr; }

    // The save.

    /// Replaces the whole state, and gives the coins that the floors have earned since the save was written.
    static std::int64_t load(const PlayerSave& save);
    static PlayerSave toSave();
    static std::string ToBlock() { return toSave().ToBlock(); }

    // Money. A balance stops at a bound far beyond play, and so never overflows.

    static std::int64_t coins() { return values().coins; }
    static std::int64_t bux() { return values().bux; }
    static std::int64_t chips() { return values().chips; }
    static std::int64_t winnings() { return values().winnings; }
    static void setCoins(std::int64_t coins) { add(values().coins = 0, coins); }
    static void addCoins(std::int64_t amount) { add(values().coins, amount); }
    static void addBux(std::int64_t amount) { add(values().bux, amount); }
    static void addChips(std::int64_t amount) { add(values().chips, amount); }
    static void addWinnings(std::int64_t amount) { add(values().winnings, amount); }

    /// True when the player can pay, and with `charge` takes the amount. Otherwise a dialog says what is lacking.
    static bool CheckCoinCost(std::int64_t cost, bool charge);
    /// Spending bux also saves the game, once the frame has handed over what they bought.
    static bool CheckBuxCost(std::int64_t cost, bool charge);
    static bool CheckChipCost(std::int64_t cost, bool charge);

    static QuickStockPrice QuickStockCost();
    static bool QuickStockAvail();
    /// Checks out every guest who is due and fills every empty tier that has a worker. It charges nothing.
    static void QuickStock();

    // The tower.

    /// From the lobby up to the empty slot.
    static std::vector<Ref<ZFloor>>& floors() { return instance->_floors; }
    static bool owns(const ZFloor* floor);
    static std::vector<Ref<ZFloor>> floorsOfType(FloorType type);
    static std::vector<Ref<ZFloor>> floorsOfSubType(FloorSubType subtype);
    static bool hasFinishedFloor(FloorType type);
    /// Each gives null when there is none.
    static ZFloor* FloorWithGuest(const ZHomlet* hml);
    static ZFloor* FloorWithCharId(std::string_view charId);
    static ZHomlet* RandTowerHml();
    static int numGuests();

    /// The dream-job workers of the floor with that catalogue id, and those of them with the top skill.
    static int DreamStarsForFloor(int id);
    static int DreamGoldStarsForFloor(int id);
    /// `UNBUILT_FLOOR_NAME` until the tower has that floor finished.
    static std::string_view DreamFloorName(int id);

    /// Catalogue rows; the subtype `None` takes any.
    static std::vector<const FloorInfo*> FloorInfosWithType(FloorType type, FloorSubType subtype = FloorSubType::None);
    static std::vector<const FloorInfo*> UnbuiltFloorInfosWithType(FloorType type,
                                                                   FloorSubType subtype = FloorSubType::None);

    // Looks and collections.

    static int roofId() { return values().roofId; }
    static int liftId() { return values().liftId; }
    static int lobbyId() { return values().lobbyId; }
    static float liftSpeed() { return values().liftSpeed; }
    static void setRoofId(int id) { values().roofId = id; }
    static void setLiftId(int id) { values().liftId = id; }
    static void setLobbyId(int id) { values().lobbyId = id; }
    static void setLiftSpeed(float speed) { values().liftSpeed = speed; }
    static std::vector<int>& roofs() { return values().roofs; }
    static std::vector<int>& lifts() { return values().lifts; }
    static std::vector<int>& lobbies() { return values().lobbies; }
    /// Never empty.
    static std::vector<std::string>& characters() { return values().characters; }
    static bool hasCharacter(std::string_view id);
    /// A VIP owns every look that is priced in bux.
    static bool vip() { return values().vip; }
    static void setVip(bool vip) { values().vip = vip; }

    static int avatarSeed() { return values().avatarSeed; }
    static const std::optional<std::string>& avatarCostume() { return values().avatarCostume; }
    static void SetAvatar(int seed, std::optional<std::string> costume);
    /// "seed|costume" and the casinos' ids, as friends are told them.
    static std::optional<std::string> AvatarPostString();
    static std::string CFloorsPostString();

    static std::int64_t lastFireworkDay() { return values().lastFireworkDay; }
    static int consecFireworkDays() { return values().consecFireworkDays; }
    static void setLastFireworkDay(std::int64_t day) { values().lastFireworkDay = day; }
    static void setConsecFireworkDays(int shows) { values().consecFireworkDays = shows; }

    // Missions.

    /// Null when none runs.
    static ZMission* mission() { return instance->_mission; }
    /// Null ends the current mission, which during the tutorial starts its next step.
    static void StartMission(ZMission* m, bool tipMission = false);
    /// Starts that tip, or queues it while another mission runs.
    static void offerTipMission(int id);
    /// Whether a regular mission makes sense in the tower as it is.
    static bool ValidateMission(const ZMission& m);
    /// The tutorial's step; -1 once it is over.
    static int tutMissionId() { return values().tutMissionIndex; }
    static bool inTutorial() { return tutMissionId() >= 0; }
    static int nextTipMission() { return values().nextTipMission; }
    static void setNextTipMission(int id) { values().nextTipMission = id; }

    /// That one is not offered next, and none for a while after that time. Neither is saved.
    int lastCompletedMissionId = -1;
    Ticks lastMissionCompleteTime = 0;

    /// Where the costume shop was scrolled to at the last choice. It is not saved.
    float costumeShopY = 0;

    // Settings.

    static bool soundEnabled() { return values().soundEnabled; }
    static bool musicEnabled() { return values().musicEnabled; }
    static bool notesEnabled() { return values().notesEnabled; }
    static bool chAlertsEnabled() { return values().chAlertsEnabled; }
    static bool videosEnabled() { return values().videosEnabled; }
    static bool videoCheck() { return values().videoCheck; }
    static void setSoundEnabled(bool on);
    static void setMusicEnabled(bool on);
    static void setNotesEnabled(bool on) { values().notesEnabled = on; }
    static void setChAlertsEnabled(bool on) { values().chAlertsEnabled = on; }
    static void setVideosEnabled(bool on) { values().videosEnabled = on; }
    static void setVideoCheck(bool answered) { values().videoCheck = answered; }
    /// Mutes and unmutes as the settings say.
    static void applySoundSettings();

    // The sync service.

    /// Empty until the service has given them.
    static const std::string& playerID() { return values().playerID; }
    static const std::string& playerSalt() { return values().playerSalt; }
    static const std::string& playerEmail() { return values().playerEmail; }
    static bool playerRegistered() { return values().playerRegistered; }
    static void setPlayerID(std::string id) { values().playerID = std::move(id); }
    static void setPlayerSalt(std::string salt) { values().playerSalt = std::move(salt); }
    static void setPlayerEmail(std::string email) { values().playerEmail = std::move(email); }
    static void setPlayerRegistered(bool registered) { values().playerRegistered = registered; }
    static std::uint64_t tp() { return values().tp; }
    static void setTp(std::uint64_t taps) { values().tp = taps; }
    static bool tampered() { return values().tampered; }
    static void setTampered(bool tampered) { values().tampered = tampered; }

    // Friends. Codes match in any letter case.

    static std::vector<std::string>& friends() { return values().friends; }
    static bool hasFriend(std::string_view code);
    /// The code in upper case for a stranger.
    static std::string friendName(std::string_view code);
    static void recordFriendGiftTime(std::string_view code);
    /// 0 when no tip was sent.
    static Ticks lastFriendGiftTime(std::string_view code);
    /// What the service last said about that friend.
    static Reply friendFacts(std::string_view code);
    static std::optional<std::string> FriendAvatar(std::string_view code);
    /// Asks the service about the friends; unless forced, only when the last answer is four hours old.
    static void CheckFriendMeta(bool force);
    static void FriendMetaResponse(bool success, const Reply& meta);

    // The feed.

    /// Newest first.
    static std::vector<Ref<ZCHPost>>& posts() { return instance->_posts; }
    /// Dropped when the feed already holds a post from its template.
    static void AddPost(ZCHPost* post);

private:
    static PlayerValues& values() { return instance->_values; }
    static void add(std::int64_t& balance, std::int64_t amount);
    static void restoreMission(const std::optional<MissionSave>& save);

    PlayerValues _values;
    std::vector<Ref<ZFloor>> _floors;
    Ref<ZMission> _mission;
    std::vector<Ref<ZCHPost>> _posts;
    Reply _friendMeta;
    Ticks _lastFriendMetaPull = 0;
};

} // namespace zorvel
