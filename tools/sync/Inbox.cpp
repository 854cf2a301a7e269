/*
 * Delivers what waits for a player in two tables: items holds tips and gifts, rewards holds club
 * prizes. collectInbox hands out and deletes in one request, while listItems and acknowledgeItem
 * split that in two, so an item stays until the client confirms it. sendTip adds to another
 * player's items. The hash on an item or reward includes the request's nonce, which ties it to
 * that request.
 */
#include "sync/Inbox.h"

#include <algorithm>

#include "sync/Accounts.h"
#include "sync/ClubEvent.h"
#include "sync/Clubs.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

/// The rest wait for the next request.
constexpr int MAX_ITEMS_PER_REPLY = 500;

bool isTip(const std::string& item) {
    // The whole text must match: for a casino floor with id 12, chip:1:12 passes and chip:2:12
    // does not.
    return std::ranges::any_of(casinoFloors(), [&](int id) { return item == "chip:1:" + std::to_string(id); });
}

Json waitingItems(const Call& call) {
    Json items = Json::array();
    for (const auto& row :
         call.database.run("SELECT id, sender, type, item FROM items WHERE receiver = ? ORDER BY id LIMIT ?",
                           {call.player, MAX_ITEMS_PER_REPLY})) {
        const auto &id = row[0], &sender = row[1], &type = row[2], &item = row[3];
        items.push_back({{"gift_id", id},
                         {"gift_to", call.player},
                         {"gift_from", sender},
                         {"gift_type", type},
                         {"gift_str", item},
                         {"c", 0},
                         {"h", call.signer.hash(id + call.player + sender + type + item + call["nonce"])}});
    }
    return items;
}

Json takeRewards(const Call& call) {
    Json rewards = Json::array();
    for (const auto& row : call.database.run(
             "SELECT event, world_rank, club_rank, item FROM rewards WHERE player = ? ORDER BY event", {call.player})) {
        const auto &event = row[0], &worldRank = row[1], &clubRank = row[2], &item = row[3];
        rewards.push_back({{"event_id", event},
                           {"world_rank", worldRank},
                           {"group_rank", clubRank},
                           {"reward_str", item},
                           {"h", call.signer.hash(event + worldRank + clubRank + item + call["nonce"])}});
    }
    call.database.run("DELETE FROM rewards WHERE player = ?", {call.player});
    return rewards;
}

bool forgetItem(const Call& call, const std::string& id) {
    // RETURNING gives back a row only if one was deleted, which tells a waiting item from an
    // unknown one. Matching the receiver keeps a caller from removing another player's items.
    return !call.database.run("DELETE FROM items WHERE receiver = ? AND id = ? RETURNING id", {call.player, id})
                .empty();
}

} // namespace

Json collectInbox(const Call& call) {
    // Must come first, so that the prizes of an event that has just ended are in this same reply.
    closeEndedEvents(call);
    const Json items = waitingItems(call);
    // Deletes just the listed ids, since the receiver may have more items than one reply holds.
    for (const Json& item : items) forgetItem(call, item.at("gift_id"));
    return {{"success", "Found"}, {"gifts", items}, {"event_rewards", takeRewards(call)}};
}

Json listItems(const Call& call) {
    // Counts beyond the reply's limit: with 620 waiting, gifts holds 500 and total says 620.
    const auto total = call.database.firstRow("SELECT count(*) FROM items WHERE receiver = ?", {call.player});
    return {{"success", "Found"}, {"gifts", waitingItems(call)}, {"total", std::stoi(total->front())}};
}

Json acknowledgeItem(const Call& call) {
    if (!forgetItem(call, call["item"])) return errorReply("No such item");
    return {{"success", "Received"}, {"id", call["item"]}};
}

Json sendTip(const Call& call) {
    // Upper case comes first, or players could tip themselves by writing their own id in lower
    // case.
    const std::string receiver = upperCase(call["receiver"]);
    if (call["type"] != "Play" || !isTip(call["itemStr"])) return errorReply("Only a casino tip can be sent");
    if (receiver == call.player || !saltOf(call.database, receiver)) return errorReply("No such friend");
    call.database.run("INSERT INTO items(receiver, sender, type, item) VALUES(?, ?, ?, ?)",
                      {receiver, call.player, call["type"], call["itemStr"]});
    return {{"success", "Sent"}};
}

} // namespace zorvel::service
