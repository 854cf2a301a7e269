#pragma once

#include "engine/Signal.h"
#include "engine/Singleton.h"
#include "online/SyncClient.h"
#include "platform/Time.h"

namespace zorvel {

enum class PXSyncItemType { None, Play, Gift, Visit, Promo, Cloud, Raffle, Referral, Leaderboards };

/// A gift from the maker or a friend's tip.
struct PXSyncItem {
    static constexpr std::string_view MAKER = "1";

    std::string itemTo, itemFrom;
    PXSyncItemType itemType = PXSyncItemType::None;
    /// What it gives; see `ItemString`.
    std::string itemStr;
    std::string itemID;
    bool censor = false;

    /// None unless the entry is whole and signed for that nonce.
    static std::optional<PXSyncItem> itemFromServer(const Reply& entry, const std::string& nonce);
    static std::vector<PXSyncItem> getItems(const std::vector<Reply>& entries, const std::string& nonce);
};

/// What a finished club event pays the player.
struct PXGlobalEventRewardItem {
    /// The club's rank in the world, and the player's in the club.
    int world_rank = 0, group_rank = 0;
    std::string rewardStr;

    /// Those of the entries that are whole, ranked and signed for that nonce.
    static std::vector<PXGlobalEventRewardItem> rewardItems(const std::vector<Reply>& entries,
                                                            const std::string& nonce);
};

/// The client of the player's inbox.
class PXSyncItems : public SyncClient, public Singleton<PXSyncItems> {
public:
    PXSyncItems() : Singleton(this) {}

    /// Neither is raised with an empty list.
    Signal<const std::vector<PXGlobalEventRewardItem>&> SignalEventRewardsRecieved;
    Signal<const std::vector<PXSyncItem>&> SignalSyncItemsRecieved;

    /// Empties the inbox, at most once in ten minutes.
    static void getSyncItems();
    static void sendSyncItem(const PXSyncItem& item, std::function<void(bool)> onComplete);

    /// These read the inbox without emptying it, and take one item out. The game has no use for them.
    static void getSyncVisits(std::function<void(bool success, const std::vector<PXSyncItem>&, int total)> onComplete);
    static void recieveSyncItem(const PXSyncItem& item, std::function<void(bool, const PXSyncItem&)> onComplete);

private:
    /// When true, the next is due ten minutes from now.
    static bool isDue(Ticks& nextCheck);

    Ticks _lastCheck = 0, _lastVisitCheck = 0; // local
    Completions<bool> _SignalSendItemComplete;
};

} // namespace zorvel
