#pragma once

#include <deque>

#include "online/ItemString.h"
#include "online/PXSyncItems.h"

namespace zorvel {

/// Holds what the inbox has delivered until the player accepts it: a dialog for each tap on the gift note, rewards
/// first.
class ZSyncItems : public Listener, public Singleton<ZSyncItems> {
public:
    /// A club's prize roof goes to the members ranked above this.
    static constexpr int RewardLimit = 31;

    /// Listens to `PXSyncItems`.
    ZSyncItems();

    /// Puts up the gift note when anything waits.
    static void triggerNote();
    static void HandleNoteTapped();

private:
    /// Each has a serial number, so that a dialog grants its own entry and does so once.
    struct Item {
        unsigned serial;
        std::string from;
        ItemString gift;
    };
    struct Reward {
        unsigned serial;
        PXGlobalEventRewardItem ranks;
        ItemString gift;
    };

    void HandleSyncItems(const std::vector<PXSyncItem>& items);
    void HandleEventRewards(const std::vector<PXGlobalEventRewardItem>& rewards);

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
