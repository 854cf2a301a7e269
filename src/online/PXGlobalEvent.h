#pragma once

#include <array>

#include "engine/Singleton.h"
#include "online/SyncClient.h"
#include "platform/Time.h"

namespace zorvel {

/// One event of the players club.
struct PXGlobalEventDetails {
    explicit PXGlobalEventDetails(const Reply& event);

    int event_id;
    Ticks endTime;
    /// The casino floor that it is held on, when it names one.
    std::optional<int> floorID;
    /// What it was made from.
    std::string jsonData;
};

/// The player's standing. A rank of 0 has not been worked out yet.
struct PXGlobalEventRanks {
    Ticks created;
    int player_rank, group_rank, player_total, group_total;
    std::string group_name;
};

/// The clubs around the player's and the best ones; then the same of the members of the player's club.
enum class PXGlobalEventLBType { Global, Global_Top, Group, Group_Top };

struct PXGlobalEventLBItem {
    int rank, score;
    /// A club's name, or a member's friend code.
    std::string name;
    /// The name has been found fit to show.
    bool whitelist;
};

struct PXGlobalEventLeaderboards {
    Ticks created;
    std::array<std::vector<PXGlobalEventLBItem>, 4> leaderboards;
    std::string group_name;

    const auto& leaderboardWithType(PXGlobalEventLBType type) const { return leaderboards[std::size_t(type)]; }
};

/// The client for the players club: the live event, the player's club and score, and the leaderboards.
class PXGlobalEvent : public SyncClient, public Singleton<PXGlobalEvent> {
public:
    PXGlobalEvent() : Singleton(this) {}

    /// Null when no event is live.
    static const PXGlobalEventDetails* eventDetails();
    /// These two are null unless they were fetched in the last ten minutes.
    static const PXGlobalEventRanks* eventRanks();
    static const PXGlobalEventLeaderboards* eventLeaderboards();
    static void clearLBCache() { instance->_eventLeaderboards.reset(); }

    /// Takes up the stored event, or fetches the current one when that is over.
    static void loadEventDetails();
    static void saveEventDetails();

    static void updateGroup(const std::string& name, std::function<void(bool)> onComplete);
    static void updateEventDetails(std::function<void(bool success, bool registered)> onComplete);
    static void sendEventScore(int score, std::function<void(bool)> onComplete = {});
    static void updateEventLeaderboards(std::function<void(bool)> onComplete);

private:
    void _updateEvent();
    void setDetails(PXGlobalEventDetails details);
    void readStanding(const Reply& reply, const std::string& nonce);

    std::optional<PXGlobalEventDetails> _eventDetails;
    std::optional<PXGlobalEventRanks> _eventRanks;
    std::optional<PXGlobalEventLeaderboards> _eventLeaderboards;
    Completions<bool> _SignalGroupComplete, _SignalScoreSent, _SignalLBUpdate;
    Completions<bool, bool> _SignalEventDetails;
};

} // namespace zorvel
