/*
 * Holds the live event, the player's standing and the leaderboards in the singleton and refreshes
 * them from the server. The getters drop a record that has gone stale as they are called, so a
 * pointer they return is good only until that record is next reset or replaced. Scores and
 * leaderboards are asked for by event id and therefore need a live event to have been loaded
 * first. A request with a callback adds it to a Completions member before sending, and the reply
 * handler stores its results before finishing that member.
 */
#include "online/PXGlobalEvent.h"

#include <fmt/core.h>

#include "device/AppUtil.h"
#include "foundation/Text.h"
#include "game/ZPlayer.h"
#include "online/PXSync.h"
#include "online/ZGlobalEvent.h"

namespace zorvel {
namespace {

constexpr std::string_view DETAILS_KEY = "PXSyncEventDetails";
constexpr Ticks CACHE_LIFE = 10 * TICKS_PER_MINUTE;
constexpr float SCORE_TIMEOUT = 5;

/// By `PXGlobalEventLBType`.
constexpr std::string_view BOARD_KEYS[] = {"global", "global_top", "group", "group_top"};

/// Of a decimal text of seconds since 1970; the earliest moment for anything else.
Ticks momentOf(std::string_view seconds) {
    // A fraction is cut off: "1700000000.25" counts as 1700000000.
    const auto whole = parseInt<Ticks>(split(seconds, '.')[0]);
    if (!whole) return 0;
    // The clamp works on seconds, before the multiplication, so that neither the product nor the
    // sum can pass MAX_TICKS. A negative number becomes the start of 1970.
    return UNIX_EPOCH + std::clamp<Ticks>(*whole, 0, (MAX_TICKS - UNIX_EPOCH) / TICKS_PER_SECOND) * TICKS_PER_SECOND;
}

template <class Record>
const Record* whileFresh(std::optional<Record>& cached) {
    // A record exactly ten minutes old still counts as fresh. The reset ends the life of the
    // record, and with it that of pointers handed out earlier.
    if (cached && utcNow() - cached->created > CACHE_LIFE) cached.reset();
    return cached ? &*cached : nullptr;
}

// It is all or nothing: one missing board or one malformed row rejects the whole reply, so a
// caller never gets half-filled boards.
std::optional<PXGlobalEventLeaderboards> readLeaderboards(const Reply& reply) {
    const auto club = reply.text("group_name");
    if (!reply.succeeded() || !club) return std::nullopt;

    PXGlobalEventLeaderboards boards{.created = utcNow(), .group_name = *club};
    for (std::size_t type = 0; type < std::size(BOARD_KEYS); ++type) {
        const auto rows = reply.list(BOARD_KEYS[type]);
        if (!rows) return std::nullopt;
        for (const Reply& row : *rows) {
            const auto rank = row.decimal("rank"), score = row.decimal("score");
            const auto name = row.text("name"), whitelist = row.text("whitelist");
            // The whitelist mark may be absent, and the name then counts as not whitelisted. A
            // mark that is there but is no text spoils the row.
            if (!rank || !score || !name || (row.has("whitelist") && !whitelist)) return std::nullopt;
            boards.leaderboards[type].push_back({*rank, *score, *name, whitelist == "1"});
        }
    }
    return boards;
}

} // namespace

// Construction reports no failure. An unreadable id becomes 0, and an unreadable end becomes
// moment 0, which is long past, so callers recognise unusable details by comparing endTime with
// the current time.
PXGlobalEventDetails::PXGlobalEventDetails(const Reply& event)
    : event_id(event.decimal("event_id").value_or(0)),
      endTime(momentOf(event.text("event_end").value_or(""))),
      floorID(parseInt(event["event_details"].textOrNumber("floorID").value_or(""))),
      jsonData(event.dump()) {}

const PXGlobalEventDetails* PXGlobalEvent::eventDetails() {
    auto& details = instance->_eventDetails;
    if (details && details->endTime < utcNow()) details.reset();
    return details ? &*details : nullptr;
}

const PXGlobalEventRanks* PXGlobalEvent::eventRanks() {
    return whileFresh(instance->_eventRanks);
}

const PXGlobalEventLeaderboards* PXGlobalEvent::eventLeaderboards() {
    return whileFresh(instance->_eventLeaderboards);
}

void PXGlobalEvent::setDetails(PXGlobalEventDetails details) {
    // The comparison has to come before the assignment, which overwrites the old id. Fresh details
    // of the same event keep what is pending, and so does a first event or one that follows an
    // event already over.
    if (eventDetails() && eventDetails()->event_id != details.event_id) ZGlobalEvent::deletePending();
    _eventDetails = std::move(details);
}

void PXGlobalEvent::loadEventDetails() {
    if (instance->_eventDetails) return;
    const auto stored = prefs().getString(DETAILS_KEY);
    if (const PXGlobalEventDetails details(Reply::parse(stored.value_or(""))); details.endTime > utcNow()) {
        instance->setDetails(details);
    } else if (stored || hasPlayerID()) {
        // The outdated text goes before the fetch. What the fetch brings is held in memory only,
        // until saveEventDetails writes it.
        prefs().remove(DETAILS_KEY);
        instance->_updateEvent();
    }
}

void PXGlobalEvent::saveEventDetails() {
    // Going through eventDetails keeps an event that is over from being written.
    if (const PXGlobalEventDetails* details = eventDetails()) prefs().setString(DETAILS_KEY, details->jsonData);
}

void PXGlobalEvent::_updateEvent() {
    send({.url = fmt::format("{}{}/current.json", _settings.staticHost, GAME_ID)}, std::nullopt, false,
         [this](const Reply& event) {
             // A reply whose end is not in the future leaves the held event as it was.
             if (const PXGlobalEventDetails details(event); details.endTime > utcNow()) setDetails(details);
         });
}

void PXGlobalEvent::updateGroup(const std::string& name, std::function<void(bool)> onComplete) {
    if (!hasPlayerID()) return onComplete(false);
    instance->_SignalGroupComplete.add(std::move(onComplete));
    instance->send(
        {.pathWord = "/event/register_group/", .segments = {ZPlayer::playerID(), name}, .budget = WWW_REQUEST_TIMEOUT},
        [](const Reply& reply) { instance->_SignalGroupComplete.finish(reply.succeeded()); });
}

void PXGlobalEvent::updateEventDetails(std::function<void(bool, bool)> onComplete) {
    if (!hasPlayerID()) return onComplete(false, false);
    instance->_SignalEventDetails.add(std::move(onComplete));
    instance->send({.pathWord = "/event/details/", .segments = {ZPlayer::playerID()}, .budget = WWW_REQUEST_TIMEOUT},
                   [nonce = instance->_salt](const Reply& reply) { instance->readStanding(reply, nonce); });
}

void PXGlobalEvent::readStanding(const Reply& reply, const std::string& nonce) {
    if (!reply.succeeded()) return _SignalEventDetails.finish(false, false);
    PXSync::updatePlayerDetails(reply["player"], nonce);
    if (reply["event"].isObject()) setDetails(PXGlobalEventDetails(reply["event"]));

    // A player who is not registered is still a successful answer: the callbacks get true and
    // false, and the ranks held so far stay.
    const bool registered = !reply.says("NotRegistered");
    if (registered) {
        const auto number = [&](std::string_view key) { return reply.decimal(key).value_or(0); };
        _eventRanks = {.created = utcNow(),
                       .player_rank = number("player_rank"),
                       .group_rank = number("group_rank"),
                       .player_total = number("player_total"),
                       .group_total = number("group_total"),
                       .group_name = reply.text("group_name").value_or("")};
    }
    _SignalEventDetails.finish(true, registered);
}

void PXGlobalEvent::sendEventScore(int score, std::function<void(bool)> onComplete) {
    const PXGlobalEventDetails* event = eventDetails();
    if (!hasPlayerID() || !event) {
        // With a player but no live event there is nothing to send, and that counts as success.
        // The callback is tested first because it is empty by default, and calling an empty
        // std::function throws.
        if (onComplete) onComplete(hasPlayerID());
        return;
    }
    instance->_SignalScoreSent.add(std::move(onComplete));
    instance->send({.pathWord = "/event/send_score/",
                    .segments = {std::string(AppUtil::VersionString()), ZPlayer::playerID(),
                                 std::to_string(event->event_id), std::to_string(score)},
                    .budget = SCORE_TIMEOUT},
                   [](const Reply& reply) { instance->_SignalScoreSent.finish(reply.succeeded()); });
}

void PXGlobalEvent::updateEventLeaderboards(std::function<void(bool)> onComplete) {
    const PXGlobalEventDetails* event = eventDetails();
    if (!hasPlayerID() || !event) return onComplete(false);
    instance->_SignalLBUpdate.add(std::move(onComplete));
    instance->send({.pathWord = "/event/leaderboards/",
                    .segments = {ZPlayer::playerID(), std::to_string(event->event_id)},
                    .budget = WWW_REQUEST_TIMEOUT},
                   [](const Reply& reply) {
                       const auto boards = readLeaderboards(reply);
                       // Boards that could not be read leave the earlier ones in place, though the
                       // callbacks are told of the failure.
                       if (boards) instance->_eventLeaderboards = boards;
                       instance->_SignalLBUpdate.finish(boards.has_value());
                   });
}

} // namespace zorvel
