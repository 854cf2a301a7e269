/*
 * Exchanges gifts, visits and event rewards with the service for the player. The entries it
 * fetches each carry a hash over their fields and the request's nonce, so a reply must be checked
 * against the very nonce that was sent. getSyncItems passes what survives the check to two
 * signals, while the other requests answer through callbacks. The two polling calls have separate
 * timers on the singleton, which isDue tests and moves.
 */
#include "online/PXSyncItems.h"

#include <fmt/core.h>

#include "foundation/Text.h"
#include "game/ZPlayer.h"
#include "platform/Host.h"

namespace zorvel {
namespace {

constexpr Ticks CHECK_INTERVAL = 10 * TICKS_PER_MINUTE;

/// By `PXSyncItemType`.
constexpr std::string_view TYPE_NAMES[] = {"None",  "Play",   "Gift",     "Visit",       "Promo",
                                           "Cloud", "Raffle", "Referral", "Leaderboards"};

std::optional<PXSyncItemType> typeNamed(std::string_view name) {
    // Case is ignored, so "gift" gives Gift. A name outside the table is tried as a number, and
    // "7" gives Referral.
    for (int type = 0; type < std::ssize(TYPE_NAMES); ++type) {
        if (lowerCase(TYPE_NAMES[type]) == lowerCase(name)) return PXSyncItemType(type);
    }
    const auto number = parseInt(name);
    return number ? std::optional(PXSyncItemType(*number)) : std::nullopt;
}

std::string typeName(PXSyncItemType type) {
    // A negative value turns into a huge index, so one comparison guards both ends of the table;
    // 12 comes out as "12".
    const auto index = std::size_t(type);
    return index < std::size(TYPE_NAMES) ? std::string(TYPE_NAMES[index]) : std::to_string(int(type));
}

} // namespace

std::optional<PXSyncItem> PXSyncItem::itemFromServer(const Reply& entry, const std::string& nonce) {
    const auto id = entry.textOrNull("gift_id"), to = entry.textOrNull("gift_to"), from = entry.textOrNull("gift_from");
    const auto kind = entry.textOrNull("gift_type"), gift = entry.textOrNull("gift_str");
    if (!id || !to || !from || !kind || !gift) return std::nullopt;
    const auto type = typeNamed(*kind);
    // The hash covers the type as the server spelled it, so kind goes in and not the parsed type.
    // An entry without "h" matches nothing.
    if (!type || entry.text("h") != SyncClient::genHash(*id + *to + *from + *kind + *gift + nonce)) return std::nullopt;
    return PXSyncItem{*to, *from, *type, *gift, *id, entry.integer("c") == 1};
}

std::vector<PXSyncItem> PXSyncItem::getItems(const std::vector<Reply>& entries, const std::string& nonce) {
    std::vector<PXSyncItem> items;
    for (const Reply& entry : entries) {
        if (auto item = itemFromServer(entry, nonce)) items.push_back(std::move(*item));
    }
    return items;
}

std::vector<PXGlobalEventRewardItem> PXGlobalEventRewardItem::rewardItems(const std::vector<Reply>& entries,
                                                                          const std::string& nonce) {
    std::vector<PXGlobalEventRewardItem> rewards;
    for (const Reply& entry : entries) {
        const auto event = entry.textOrNull("event_id"), gift = entry.textOrNull("reward_str");
        const int world = entry.decimal("world_rank").value_or(0), group = entry.decimal("group_rank").value_or(0);
        // A world rank that is missing, unreadable or 0 drops the entry. A group rank may be null
        // and counts as 0, but its member must be there.
        if (!event || !gift || world == 0 || !entry.textOrNull("group_rank")) continue;
        // Event "e5", ranks 12 and 3, gift "g" and nonce "99" are hashed as "e5123g99".
        if (entry.text("h") == SyncClient::genHash(fmt::format("{}{}{}{}{}", *event, world, group, *gift, nonce)))
            rewards.push_back({world, group, *gift});
    }
    return rewards;
}

bool PXSyncItems::isDue(Ticks& nextCheck) {
    // Without a player id the timer stays put, so the first check can follow as soon as there is
    // one. A true answer uses up the interval even if the request then fails.
    if (localNow() < nextCheck || !hasPlayerID()) return false;
    nextCheck = localNow() + CHECK_INTERVAL;
    return true;
}

void PXSyncItems::getSyncItems() {
    if (!isDue(instance->_lastCheck)) return;
    const Request request{.pathWord = "/get_items/", .segments = {ZPlayer::playerID()}};
    // The nonce is copied because another reply may renew _salt before this one arrives.
    instance->send(request, [nonce = instance->_salt](const Reply& reply) {
        const auto entries = [&](std::string_view key) {
            return reply.has(key) ? reply.list(key) : std::vector<Reply>();
        };
        // A missing list counts as empty, but a member that is no list rejects the whole reply,
        // gifts and rewards alike.
        const auto rewardEntries = entries("event_rewards"), giftEntries = entries("gifts");
        if (!reply.succeeded() || !rewardEntries || !giftEntries) return;

        const auto rewards = PXGlobalEventRewardItem::rewardItems(*rewardEntries, nonce);
        if (!rewards.empty()) instance->SignalEventRewardsRecieved(rewards);
        const auto items = PXSyncItem::getItems(*giftEntries, nonce);
        if (!items.empty()) instance->SignalSyncItemsRecieved(items);
    });
}

void PXSyncItems::sendSyncItem(const PXSyncItem& item, std::function<void(bool)> onComplete) {
    if (!hasPlayerID()) return onComplete(false);
    instance->_SignalSendItemComplete.add(std::move(onComplete));
    const Request request{.pathWord = "/send_item/",
                          .segments = {typeName(item.itemType), ZPlayer::playerID(), item.itemTo},
                          .field = {{"itemStr", item.itemStr}}};
    const auto finish = [](const Reply& reply) { instance->_SignalSendItemComplete.finish(reply.isSet("success")); };
    instance->send(request, finish, newNonce());
}

void PXSyncItems::getSyncVisits(std::function<void(bool, const std::vector<PXSyncItem>&, int)> onComplete) {
    if (!isDue(instance->_lastVisitCheck)) return onComplete(false, {}, 0);
    const std::string nonce = newNonce();
    const auto finish = [onComplete, nonce](const Reply& reply) {
        const auto gifts = reply.list("gifts");
        if (!reply.says("Found") || !gifts) return onComplete(false, {}, 0);
        onComplete(true, PXSyncItem::getItems(*gifts, nonce), reply.integer("total").value_or(0));
    };
    instance->send({.pathWord = "/get_visits/", .segments = {ZPlayer::playerID()}}, finish, nonce);
}

void PXSyncItems::recieveSyncItem(const PXSyncItem& item, std::function<void(bool, const PXSyncItem&)> onComplete) {
    const auto finish = [item, onComplete](const Reply& reply) {
        if (onComplete) onComplete(reply.isSet("success") && reply.isSet("id"), item);
    };
    // An empty reply takes the same path as a failed request, so the caller still gets the item
    // back with false.
    if (!hasPlayerID()) return finish({});
    instance->send({.pathWord = "/receive_item/", .segments = {ZPlayer::playerID(), item.itemID}}, finish, newNonce());
}

} // namespace zorvel
