#include "sync/Service.h"

#include "protocol/FriendCode.h"
#include "protocol/UrlEscape.h"
#include "sync/Accounts.h"
#include "sync/Clubs.h"
#include "sync/Inbox.h"
#include "sync/Saves.h"
#include "sync/Text.h"

namespace zorvel::service {
namespace {

constexpr std::string_view CURRENT_EVENT_PATH = "/static/zorvel/current.json";
constexpr std::string_view ADD_FRIEND_PATH = "/af/zorvel/";
constexpr std::string_view ADD_FRIEND_LINK = "lkzorvel://af/";

struct Route {
    std::string_view pathWord;
    /// The names of the segments after the game id. With a "signature" the request is checked; with a "player" too,
    /// that player's salt is part of it.
    std::string_view segments;
    Json (*handler)(const Call&);
    /// The form fields of a POST, in the order that they are signed.
    std::vector<std::string> fields;
};

// The platform-account and snapshot requests are left out on purpose. The game sends none, and some are signed with
// the shared key alone, which would give a player's save and salt to anyone with a copy of the game.
const Route ROUTES[] = {
    {"/register/", "random1/random2/signature", registerPlayer},
    {"/register_email/", "player/nonce/signature", registerEmail, {"email"}},
    {"/verify_device/", "player/code", verifyDevice},
    {"/player_details/", "player/nonce/signature", playerDetails},

    {"/sync/push/", "player/nonce/signature", pushSave, {"data", "meta"}},
    {"/sync/current_version/", "player/nonce/signature", currentVersion},
    {"/sync/pull/", "player/nonce/signature", pullSave},
    {"/friend/pull_game/", "player/friend/nonce/signature", pullFriendSave},
    {"/friend/pull_meta/", "player/nonce/signature", pullFriendFacts, {"friends"}},

    {"/get_items/", "player/nonce/signature", collectInbox},
    {"/send_item/", "type/player/receiver/nonce/signature", sendTip, {"itemStr"}},
    {"/get_visits/", "player/nonce/signature", listItems},
    {"/receive_item/", "player/item/nonce/signature", acknowledgeItem},

    {"/event/register_group/", "player/club/nonce/signature", joinClub},
    {"/event/details/", "player/nonce/signature", eventDetails},
    {"/event/send_score/", "version/player/event/score/nonce/signature", addScore},
    {"/event/leaderboards/", "player/event/nonce/signature", leaderboards},
};

Json follow(const Route& route, std::string_view escapedSegments, const Request& request, Call& call) {
    const auto names = split(route.segments, '/');
    auto segments = split(escapedSegments, '/');
    if (segments.size() != names.size() || request.isPost == route.fields.empty()) return errorReply("Bad request");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto segment = urlUnescape(segments[i]);
        if (!segment || (names[i] == "nonce" && !parseInt(*segment))) return errorReply("Bad request");
        call.values[names[i]] = segments[i] = *segment;
    }

    std::string signedExtra;
    for (const std::string& name : route.fields) {
        if (!request.fields.contains(name)) return errorReply("Bad request");
        signedExtra += call.values[name] = request.fields.at(name);
    }

    if (call.values.contains("player")) {
        call.player = upperCase(call["player"]);
        const auto salt = saltOf(call.database, call.player);
        if (!salt) return errorReply("Player does not exist");
        call.signer.playerSalt = *salt;
    }
    if (call.values.contains("signature")) {
        segments.pop_back();
        if (!sameSecret(call.signer.signature(segments, signedExtra), call["signature"]))
            return errorReply("Wrong signature");
    }
    return route.handler(call);
}

Json dispatch(const Request& request, Call& call) {
    for (const Route& route : ROUTES) {
        const std::string start = requestPath(route.pathWord, {}) + "/";
        if (request.path.starts_with(start)) return follow(route, request.path.substr(start.size()), request, call);
    }
    return errorReply("Unknown request");
}

Reply replyOf(const Json& json) {
    // A player's facts are passed on as they came, so they may not be sound UTF-8.
    return {.body = json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

const std::filesystem::path& madePrivately(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

} // namespace

Reply Reply::error(std::string_view reason) {
    return replyOf(errorReply(reason));
}

Service::Service(const std::filesystem::path& dataFolder, std::string sharedKey)
    : _outbox(dataFolder / "outbox"), _sharedKey(std::move(sharedKey)), _database(madePrivately(dataFolder)) {
    madePrivately(_outbox);
}

Reply Service::answer(const Request& request, Ticks now) {
    if (request.path == CURRENT_EVENT_PATH) return replyOf(currentEvent(now));
    if (request.path.starts_with(ADD_FRIEND_PATH)) {
        const std::string code = request.path.substr(ADD_FRIEND_PATH.size());
        if (!isFriendCode(code)) return Reply::error("Not a friend code");
        return {.location = std::string(ADD_FRIEND_LINK) + code};
    }

    Call call{.database = _database, .outbox = _outbox, .now = now, .signer = {.sharedKey = _sharedKey}};
    Reply reply;
    const std::scoped_lock lock(_mutex);
    _database.transaction([&] { reply = replyOf(dispatch(request, call)); });
    return reply;
}

} // namespace zorvel::service
