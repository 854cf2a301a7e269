/*
 * Queues the gifts and event rewards that the service delivers, and pays each out when the player
 * answers a dialog about it. The two handlers parse a delivery into entries, store both queues in
 * the preferences and raise the note. A tap on the note shows the front entry; the answer grants
 * it, takes it out, asks for a save, stores the queues again and raises the note if anything is
 * left. An entry stays queued and stored until its dialog is answered.
 */
#include "online/ZSyncItems.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/ZDialogQueue.h"
#include "game/SaveStore.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "online/ZFriend.h"
#include "platform/Host.h"
#include "residents/ZHomlet.h"
#include "tower/ZNoteMenu.h"

namespace zorvel {
namespace {

constexpr float AVATAR_RISE = 8.5f;

struct ClubRoof {
    /// For the clubs below those of the row before, down to this rank.
    int lowestRank;
    int id;
    std::string_view line;
};

// `roofFor` takes the first row whose bound the world rank does not exceed, so the bounds must
// rise: rank 1 gives 18, ranks 2 to 10 give 20, 11 to 100 give 21, and 101 gives nothing.
constexpr ClubRoof CLUB_ROOFS[] = {
    {1, 18, "\nPlayers Club Gold Roof"},
    {10, 20, "\nPlayers Club Silver Roof"},
    {100, 21, "\nPlayers Club Bronze Roof"},
};

/// Null when the ranks earn none, or one that the player has.
const ClubRoof* roofFor(const PXGlobalEventRewardItem& ranks) {
    // A world rank of 0 would otherwise pass for gold, since 0 <= 1. Group rank 30 is the last to
    // earn a roof.
    if (ranks.world_rank < 1 || ranks.group_rank >= ZSyncItems::RewardLimit) return nullptr;
    for (const ClubRoof& roof : CLUB_ROOFS) {
        // The first fitting row decides: a player who has that roof gets none, not the next one
        // down.
        if (ranks.world_rank <= roof.lowestRank) return std::ranges::count(ZPlayer::roofs(), roof.id) ? nullptr : &roof;
    }
    return nullptr;
}

Ref<ZDialog> announce(const ItemString& gift, std::string_view text, std::string_view buttons = "accept") {
    auto dialog = ZDialog::create(text, buttons, false, gift.syncStrEffect());
    ZDialogQueue::addDialog(dialog);
    return dialog;
}

} // namespace

// Restores before it listens, because a delivery makes `store` overwrite the preference with what
// the queues hold; entries not yet taken up would be lost.
ZSyncItems::ZSyncItems() : Singleton(this) {
    restore();
    PXSyncItems::instance->SignalSyncItemsRecieved.connect(this, &ZSyncItems::HandleSyncItems);
    PXSyncItems::instance->SignalEventRewardsRecieved.connect(this, &ZSyncItems::HandleEventRewards);
}

void ZSyncItems::HandleSyncItems(const std::vector<PXSyncItem>& items) {
    for (const PXSyncItem& item : items) addItem(item.itemFrom, item.itemStr);
    store();
    triggerNote();
}

void ZSyncItems::HandleEventRewards(const std::vector<PXGlobalEventRewardItem>& rewards) {
    for (const PXGlobalEventRewardItem& reward : rewards) addReward(reward);
    store();
    triggerNote();
}

// Keeps the text as well as the parsed gift, so that `restore` can put it through this same check.
// Serials are not stored: they start from 1 in each run, and restored entries get new ones.
bool ZSyncItems::addItem(const std::string& from, const std::string& itemStr) {
    const auto gift = ItemString::parse(itemStr, from != PXSyncItem::MAKER);
    if (!gift || from.empty()) return false;
    _pendingItems.push_back({++_serial, from, itemStr, *gift});
    return true;
}

bool ZSyncItems::addReward(const PXGlobalEventRewardItem& reward) {
    const auto gift = ItemString::parse(reward.rewardStr);
    if (!gift) return false;
    _pendingRewards.push_back({++_serial, reward, *gift});
    return true;
}

void ZSyncItems::restore() {
    const auto text = prefs().getString(PENDING_KEY);
    if (!text) return;
    const Reply stored = Reply::parse(*text);
    const auto items = stored.list("items"), rewards = stored.list("rewards");
    // One bad entry or absent list fails the whole text. From then on the && chain stops short of
    // the add calls, and what was added before is cleared below.
    bool whole = items && rewards;
    for (const Reply& entry : items.value_or(std::vector<Reply>())) {
        const auto from = entry.text("from"), item = entry.text("item");
        whole = whole && from && item && addItem(*from, *item);
    }
    for (const Reply& entry : rewards.value_or(std::vector<Reply>())) {
        const auto world = entry.integer("world_rank"), group = entry.integer("group_rank");
        const auto item = entry.text("item");
        whole = whole && world && group && item && addReward({*world, *group, *item});
    }
    if (whole) return;
    _pendingItems.clear();
    _pendingRewards.clear();
    // Copied before the removal, so that the text is kept once the preference is gone.
    SaveStore::putAside(DAMAGED_KEY, *text);
    prefs().remove(PENDING_KEY);
}

void ZSyncItems::store() const {
    if (_pendingItems.empty() && _pendingRewards.empty()) return prefs().remove(PENDING_KEY);
    using Json = nlohmann::json;
    Json items = Json::array(), rewards = Json::array();
    for (const Item& item : _pendingItems) items.push_back({{"from", item.from}, {"item", item.itemStr}});
    for (const Reward& reward : _pendingRewards) {
        rewards.push_back({{"world_rank", reward.ranks.world_rank},
                           {"group_rank", reward.ranks.group_rank},
                           {"item", reward.ranks.rewardStr}});
    }
    // Compact, on one line. Bytes that are not UTF-8 become replacement characters; by default
    // dump() would throw on them and nothing would be stored.
    prefs().setString(
        PENDING_KEY, Json{{"items", items}, {"rewards", rewards}}.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ZSyncItems::triggerNote() {
    if (!instance->_pendingItems.empty() || !instance->_pendingRewards.empty()) ZNoteMenu::AddNote(NoteType::Gift);
}

void ZSyncItems::HandleNoteTapped() {
    if (!instance->_pendingRewards.empty()) {
        instance->showReward(instance->_pendingRewards.front());
    } else if (!instance->_pendingItems.empty()) {
        const Item& item = instance->_pendingItems.front();
        item.from == PXSyncItem::MAKER ? instance->showMakersGift(item) : instance->showTip(item);
    }
}

void ZSyncItems::showReward(const Reward& reward) {
    const ClubRoof* promised = roofFor(reward.ranks);
    const std::string text =
        fmt::format("Your club ranked #{} in the world and you ranked #{} in the club in an event.\n\nReward:\n{}{}.",
                    withThousands(reward.ranks.world_rank), withThousands(reward.ranks.group_rank),
                    reward.gift.parseSyncStr(), promised ? promised->line : "");
    announce(reward.gift, text)->SignalSelection.connect(this, [this, reward] {
        // The handler holds a copy of the reward, since this erases the queued one. If two dialogs
        // stand for one reward, the second finds no such serial and grants nothing.
        if (std::erase_if(_pendingRewards, [&](const Reward& each) { return each.serial == reward.serial; }) > 0) {
            // Looked up again, since the player may have got this roof after the dialog was made.
            if (const ClubRoof* roof = roofFor(reward.ranks)) grantRoof(roof->id);
            reward.gift.grantSyncStr();
            ZGame::saveAtEndOfFrame();
            store();
        }
        triggerNote();
    });
}

// The tamper mark goes as soon as the dialog is made, before any answer. The handler keeps the
// serial and not the reference, which is good only while the entry is queued.
void ZSyncItems::showMakersGift(const Item& item) {
    if (item.gift.untampers()) ZPlayer::setTampered(false);
    announce(item.gift, "Pelltrix sent you " + item.gift.parseSyncStr() + ".")
        ->SignalSelection.connect(this, [this, serial = item.serial] { grantAndClearItem(serial); });
}

void ZSyncItems::showTip(const Item& item) {
    const auto avatar = makeAvatar(ZPlayer::FriendAvatar(item.from).value_or(""));
    const auto dialog =
        announce(item.gift,
                 fmt::format("{} tipped you {} by playing your {}.\n\n\n ", ZPlayer::friendName(item.from),
                             item.gift.parseSyncStr(), item.gift.parseTipFloorName()),
                 _pendingItems.size() > 1 ? "accept all,accept" : "accept");
    if (avatar) {
        dialog->AddHomlet(avatar);
        avatar->setY(avatar->y() + AVATAR_RISE);
    }
    dialog->SignalSelection.connect(this, [this, serial = item.serial](ZDialog* answered) {
        // Index 1 is the plain accept of the two-button form. The first button, also when it is a
        // lone accept, goes on to grant each tip in the queue; the maker's gifts stay, to be shown
        // in dialogs of their own.
        if (answered->buttonIdx == 1) return grantAndClearItem(serial);
        grantAndClearItems([](const Item& each) { return each.from != PXSyncItem::MAKER; });
    });
    // Holds a copy, because the grant erases the queued item and its sender is still needed for
    // the visit.
    dialog->addWideButton("button_buildnow", "Visit sender", [this, item] {
        grantAndClearItem(item.serial);
        ZFriend::VisitFriend(item.from, item.from);
    });
}

void ZSyncItems::grantAndClearItem(unsigned serial) {
    grantAndClearItems([serial](const Item& each) { return each.serial == serial; });
}

// The test runs once to grant and once more to erase, so it must give the same answer both times.
// When nothing matches, as for a serial already cleared, nothing is granted.
void ZSyncItems::grantAndClearItems(const std::function<bool(const Item&)>& isMeant) {
    for (const Item& item : _pendingItems) {
        if (isMeant(item)) item.gift.grantSyncStr();
    }
    std::erase_if(_pendingItems, isMeant);
    ZGame::saveAtEndOfFrame();
    store();
    triggerNote();
}

} // namespace zorvel
