// Accounts on other platforms, and save snapshots.
#include <fmt/core.h>

#include "foundation/Text.h"
#include "game/ZPlayer.h"
#include "online/PXSync.h"
#include "platform/Host.h"
#include "protocol/Base64.h"

namespace zorvel {
namespace {

// Id "77" on "gc" gives "PXSync_77_gc_saveCheck"; the platform keeps equal ids of two platforms
// apart.
std::string checkMarker(const std::string& id, std::string_view platform) {
    return fmt::format("PXSync_{}_{}_saveCheck", id, platform);
}

} // namespace

void PXSync::sendPlatformId(std::string_view pathWord, const std::string& id) {
    if (!hasPlayerID()) return;
    // The reply is ignored, yet a handler must be given, since HandleUpdate calls it unchecked.
    send({.pathWord = pathWord, .segments = {ZPlayer::playerID(), id}, .budget = WWW_REQUEST_TIMEOUT},
         [](const Reply&) {});
}

void PXSync::didCheckIfGCSave(const std::string& gcID) {
    prefs().setString(checkMarker(gcID, "gc"), gcID);
    prefs().setInt("GCSaveCheck" + gcID, 1);
}

bool PXSync::shouldCheckIfPGSave(const std::string& pgID) {
    // The marker's presence decides; its value is not read.
    return !prefs().has(checkMarker(pgID, "pg"));
}

void PXSync::didCheckIfPGSave(const std::string& pgID) {
    prefs().setString(checkMarker(pgID, "pg"), pgID);
}

void PXSync::checkIfPGHasSave(const std::string& pgID, SaveCheckCompletion onComplete) {
    // An id already marked ends here without a call to onComplete, so a caller must not wait for
    // one.
    if (!shouldCheckIfPGSave(pgID)) return;
    // The request is built by hand because the shorter send would sign with the player's salt, not
    // with the shared signer.
    instance->send(instance->build({.pathWord = "/check_pg/", .segments = {pgID}}, instance->_salt, sharedSigner()),
                   WWW_REQUEST_TIMEOUT, true, [pgID, onComplete](const Reply& reply) {
                       const auto owner = reply.text("player_id"), data = reply.text("data");
                       const bool found = reply.succeeded() && owner && data;
                       // Only a clear answer is remembered: a save, or an explicit error. A
                       // timeout or lost connection yields a reply without members, so the id
                       // stays unmarked and is asked about again on the next call.
                       if (found || (!reply.succeeded() && reply.has("error"))) didCheckIfPGSave(pgID);
                       found ? onComplete(true, *owner, *data) : onComplete(false, "", "");
                   });
}

void PXSync::pgSwapID(const std::string& pgID, const std::string& playerID) {
    const Request request{.pathWord = "/swap_pg/", .segments = {playerID, pgID}};
    instance->send(instance->build(request, instance->_salt, sharedSigner()), std::nullopt, false,
                   [](const Reply& reply) {
                       const auto id = reply.storableText("player_id"), salt = reply.storableText("player_ss");
                       const auto registered = reply.integer("registered");
                       // The registered member must be present but need not be 1: a 0 still
                       // switches the player and passes false.
                       if (id && salt && registered) switchRegisteredPlater({*id, *salt, ""}, registered == 1);
                   });
}

void PXSync::retrieveFBFriendsID(const std::vector<std::string>& friends, ObjectCompletion onComplete) {
    std::vector<std::string> quoted;
    for (const std::string& id : friends) quoted.push_back(jsonString(id));
    // Ids a and b give "a","b" and no ids give "", a list of one empty text. The same string goes
    // into the hash and the body, so the two must not be built separately.
    const std::string list = friends.empty() ? jsonString("") : join(quoted, ",");

    const std::string& nonce = instance->_salt;
    const std::string signature = genHash(std::string(GAME_ID) + ZPlayer::playerID() + list + nonce);
    const std::string body = fmt::format(R"({{"f":[{}],"s":"{}","h":"{}"}})", list, nonce, signature);
    const std::string path = requestPath("/friends_fb/", {ZPlayer::playerID(), nonce, signature});
    instance->send({instance->_settings.host + path, HttpRequest::Method::PostForm, {{"data", toBase64(body)}}},
                   std::nullopt, false, [onComplete](const Reply& reply) {
                       onComplete(reply.says("Found"), reply.says("Found") ? reply["friends"] : Reply());
                   });
}

void PXSync::getSnapshotList(std::function<void(bool, const std::vector<Reply>&)> onComplete,
                             const std::string& playerID) {
    if (!hasPlayerID()) return onComplete(false, {});
    Request request{.pathWord = playerID.empty() ? "/sync/current_snapshots/" : "/sync/current_player_snapshots/",
                    .segments = {ZPlayer::playerID()},
                    .budget = WWW_REQUEST_TIMEOUT,
                    .renewsNonce = false};
    // The address then holds the player's own id, this one, and last the nonce that build appends.
    if (!playerID.empty()) request.segments.push_back(playerID);
    instance->send(request, [onComplete](const Reply& reply) {
        const auto saves = reply.list("saves");
        // Success without a list of saves counts as failure.
        reply.succeeded() && saves ? onComplete(true, *saves) : onComplete(false, {});
    });
}

} // namespace zorvel
