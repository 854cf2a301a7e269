#pragma once

#include <deque>

#include "online/ItemString.h"
#include "online/PXSyncItems.h"

namespace zorvel {

/// Holds what the inbox has delivered until the player accepts it: a dialog for each tap on the gift note, rewards
/// first. The service forgets what it hands over, so the queues are stored from the frame in which they change, and a
/// grant is stored in the same frame as the save that it changes.
class ZSyncItems : public Listener, public Singleton<ZSyncItems> {
public:
    /// A club's prize roof goes to the members ranked above this.
    static constexpr int RewardLimit = 31;
    /// The preference that holds the queues while anything waits, apart from the save, which friends and the cloud
    /// read: {"items": [{"from", "item"}], "rewards": [{"world_rank", "group_rank", "item"}]}, oldest first.
    static constexpr std::string_view PENDING_KEY = "ZSyncItemsPending";
    /// Followed by 1, 2, 3 ...: each stored queue that could not be read.
    static constexpr std::string_view DAMAGED_KEY = "ZSyncItemsDamaged";

    /// Takes up the stored queues, and listens to `PXSyncItems`.
    ZSyncItems();

    /// Puts up the gift note when anything waits.
    static void triggerNote();
    static void HandleNoteTapped();

private:
    /// Each has a serial number, so that a dialog grants its own entry and does so once.
    struct Item {
        unsigned serial;
        std::string from;
        /// As the service sent it.
        std::string itemStr;
        ItemString gift;
    };
    struct Reward {
        unsigned serial;
        PXGlobalEventRewardItem ranks;
        ItemString gift;
    };

    void HandleSyncItems(const std::vector<PXSyncItem>& items);
    void HandleEventRewards(const std::vector<PXGlobalEventRewardItem>& rewards);
    /// False for one without a sender or with an item string that gives nothing readable.
    bool addItem(const std::string& from, const std::string& itemStr);
    bool addReward(const PXGlobalEventRewardItem& reward);
    /// A stored text that cannot be read whole is put aside, and nothing of it waits.
    void restore();
    void store() const;

    void showReward(const Reward& reward);
    void showMakersGift(const Item& item);
    void showTip(const Item& item);
    void grantAndClearItems(const std::function<bool(const Item&)>& isMeant);
    void grantAndClearItem(unsigned serial);

    std::deque<Item> _pendingItems;
    std::deque<Reward> _pendingRewards;
    unsigned _serial = 0;
};

} // namespace zorvel
