// The player's identity, cloud save and account, and friends' saves.
#include "online/PXSync.h"

#include <fmt/core.h>

#include "foundation/Text.h"
#include "game/SaveStore.h"
#include "game/ZPlayer.h"
#include "platform/Host.h"
#include "protocol/StoredSave.h"

namespace zorvel {
namespace {

constexpr std::string_view VERSION_KEY = "PXSync_zorvel_version";
/// Present from a switch to another account until that account's cloud save has been seen. Meanwhile this device
/// still holds its own tower, which must not be uploaded over the account's.
constexpr std::string_view AWAITING_SAVE_KEY = "PXSync_zorvel_awaiting";

// The remainder keeps the number below the greatest int, so it is at most 2147483646.
std::string randomSegment() {
    return std::to_string(host().secureRandom() % std::uint32_t(std::numeric_limits<int>::max()));
}

} // namespace

std::string ZSyncMeta::metaPost() {
    const auto avatar = ZPlayer::AvatarPostString();
    // The level is one less than the number of floors, so 5 floors give level 4. There must be at
    // least one floor, as the size is unsigned and 0 - 1 would wrap round to a huge number.
    // Without an avatar its whole parameter is left out.
    return fmt::format("&level={}{}&totalwinnings={}&cfloors={}&tmp={}", ZPlayer::floors().size() - 1,
                       avatar ? "&avatar=" + *avatar : "", ZPlayer::winnings(), ZPlayer::CFloorsPostString(),
                       int(ZPlayer::tampered()));
}

void PXSync::sendAlone(HttpRequest request, std::optional<float> budget, Handler handler) {
    _running = true;
    send(std::move(request), budget, true, [this, handler = std::move(handler)](const Reply& reply) {
        // The flag falls only after the handler returns, so an account request started from inside
        // the handler still finds isFree() false and is turned away. Callers test isFree()
        // themselves before they come here.
        handler(reply);
        _running = false;
    });
}

void PXSync::getPlayerIDIfNeeded() {
    if (hasPlayerID()) return;
    // A new player has no salt to sign with yet, hence the shared signer.
    const std::string path = sharedSigner().signedPath("/register/", {randomSegment(), randomSegment()});
    instance->send({.url = instance->_settings.host + path}, std::nullopt, false, [](const Reply& reply) {
        const auto id = reply.storableText("player_id"), salt = reply.storableText("player_ss");
        // Both must have arrived before either is stored, so that a player id is not kept without
        // its salt.
        if (!id || !salt) return;
        ZPlayer::setPlayerID(*id);
        ZPlayer::setPlayerSalt(*salt);
    });
}

int PXSync::saveVersion() {
    return prefs().getInt(VERSION_KEY).value_or(0);
}

void PXSync::setSaveVersion(int version) {
    prefs().setInt(VERSION_KEY, version);
    // Recording a version means that the cloud save has been dealt with, so pushToServer may
    // upload again.
    prefs().remove(AWAITING_SAVE_KEY);
}

std::string PXSync::decodeSave(std::string_view saveData) {
    return host().isEditor() ? "" : fromStoredForm(saveData).value_or("");
}

void PXSync::getSaveIfNeeded() {
    if (isFree() && ZPlayer::playerRegistered()) instance->checkForNewerSave();
}

void PXSync::checkForNewerSave() {
    _running = true;
    // The id and salt are joined before sending, since the reply's signature is checked over them
    // followed by the version.
    const std::string asker = ZPlayer::playerID() + _salt;
    send({.pathWord = "/sync/current_version/", .segments = {ZPlayer::playerID()}, .renewsNonce = false},
         [this, asker](const Reply& reply) {
             // This must come first: getCurrentSave below raises the flag again for its own
             // request, and clearing it afterwards would let others in during the pull.
             _running = false;
             const auto version = reply.decimal("id");
             if (!reply.says("Found")) {
                 // An answer that succeeded without finding a save leaves nothing in the cloud to
                 // protect, so uploads may resume. After a failed request the marker stays.
                 if (reply.succeeded()) prefs().remove(AWAITING_SAVE_KEY);
             } else if (version && vouches(reply, asker + std::to_string(*version))) {
                 *version == saveVersion() ? prefs().remove(AWAITING_SAVE_KEY) : getCurrentSave();
             }
         });
}

void PXSync::getCurrentSave() {
    _running = true;
    // The salt is renewed before asker is built, because the signature check has to use the new
    // one.
    regenSalt();
    const std::string asker = ZPlayer::playerID() + _salt;
    send({.pathWord = "/sync/pull/", .segments = {ZPlayer::playerID()}, .renewsNonce = false},
         [this, asker](const Reply& reply) {
             const auto version = reply.decimal("id");
             const auto data = reply.text("data");
             // The signature covers the version and the data together. The version is not recorded
             // here: the marker stays until a listener calls setSaveVersion.
             if (reply.says("Found") && version && data && vouches(reply, asker + std::to_string(*version) + *data))
                 SignalNewSave(decodeSave(*data), *version);
             _running = false;
         });
}

void PXSync::pushToServer() {
    if (!hasPlayerID() || host().isEditor() || prefs().has(AWAITING_SAVE_KEY)) return;
    const std::string data = toStoredForm(prefs().getString(SaveStore::SAVE_KEY).value_or(""));
    const std::string meta = ZSyncMeta::metaPost();
    // The signature is taken over the data followed by the meta text, the same two strings that
    // are posted below, so a change to either must be made before this line.
    const std::string path = playerSigner().signedPath("/sync/push/", {ZPlayer::playerID(), newNonce()}, data + meta);
    host().http().sendAndForget(
        {instance->_settings.host + path, HttpRequest::Method::PostMultipart, {{"data", data}, {"meta", meta}}});
}

void PXSync::registerEmail(const std::string& email, std::function<void(bool, bool)> onComplete) {
    if (!isFree() || ZPlayer::playerRegistered()) return onComplete(false, false);
    HttpRequest request = instance->build(
        {.pathWord = "/register_email/", .segments = {ZPlayer::playerID()}, .field = {{"email", email}}},
        instance->_salt);
    // It is appended after build has run, so build works from the email field alone.
    request.fields.emplace_back("promote", "1");
    instance->sendAlone(std::move(request), WWW_REQUEST_TIMEOUT,
                        [onComplete](const Reply& reply) { onComplete(reply.succeeded(), reply.says("NewDevice")); });
}

void PXSync::registerCode(const std::string& code, std::function<void(std::optional<SyncIdentity>)> onComplete) {
    if (!isFree() || ZPlayer::playerRegistered()) return onComplete(std::nullopt);
    const std::string url = instance->_settings.host + requestPath("/verify_device/", {ZPlayer::playerID(), code});
    instance->sendAlone({.url = url}, WWW_REQUEST_TIMEOUT, [onComplete](const Reply& reply) {
        const auto id = reply.storableText("player_id"), salt = reply.storableText("player_ss");
        const auto email = reply.storableText("player_email");
        const bool newDevice = reply.says("NewDevice");
        // The email is required in both cases, but the id and salt only when the address belongs
        // to another player, whose identity is then handed on.
        if (!reply.succeeded() || !email || (newDevice && (!id || !salt))) return onComplete(std::nullopt);

        ZPlayer::setPlayerRegistered(true);
        if (newDevice) return onComplete(SyncIdentity{*id, *salt, *email});
        ZPlayer::setPlayerEmail(*email);
        // Only the id is filled in here. Passing this identity to switchRegisteredPlater would
        // overwrite the stored salt and email with empty ones.
        onComplete(SyncIdentity{.id = ZPlayer::playerID()});
    });
}

void PXSync::getUpdatePlayerDetails(std::function<void(bool)> onComplete) {
    if (!isFree()) return onComplete(false);
    // One copy serves both the request and the check of its reply, which must agree even if _salt
    // changes in between.
    const std::string nonce = instance->_salt;
    instance->sendAlone(instance->build({.pathWord = "/player_details/", .segments = {ZPlayer::playerID()}}, nonce),
                        std::nullopt, [onComplete, nonce](const Reply& reply) {
                            onComplete(reply.succeeded() && updatePlayerDetails(reply["player"], nonce));
                        });
}

bool PXSync::updatePlayerDetails(const Reply& details, const std::string& nonce) {
    const auto field = [&](std::string_view key) { return details.text(key).value_or(""); };
    const std::string registered = field("registered"), email = field("email");
    // Absent fields count as empty, and the order of the parts is fixed: moving one makes the
    // check fail. Nothing is stored until this has passed.
    if (!vouches(details,
                 field("player_id") + registered + email + field("blacklisted") + field("saveVersion") + nonce))
        return false;
    // An email that is given but cannot be stored rejects the whole record, before any part of it
    // is applied.
    if (!email.empty() && !details.storableText("email")) return false;

    if (registered == "1" || registered == "0") ZPlayer::setPlayerRegistered(registered == "1");
    if (!email.empty()) ZPlayer::setPlayerEmail(email);
    const auto version = details.decimal("saveVersion");
    // This reads the registration just set above. For a registered player the version is not taken
    // over, since checkForNewerSave would then find it equal to the cloud's and skip the pull.
    if (version && !ZPlayer::playerRegistered()) setSaveVersion(*version);
    prefs().remove("PXSync_" + ZPlayer::playerID() + "_gc");
    return true;
}

void PXSync::switchRegisteredPlater(const SyncIdentity& player, bool registered) {
    ZPlayer::setPlayerID(player.id);
    ZPlayer::setPlayerSalt(player.salt);
    ZPlayer::setPlayerEmail(player.email);
    ZPlayer::setPlayerRegistered(registered);
    if (registered) {
        // Without a recorded version saveVersion() gives 0, so a cloud save of version 12 counts
        // as different and is pulled. The version and marker are set before getSaveIfNeeded, which
        // may start that check at once.
        prefs().remove(VERSION_KEY);
        prefs().setInt(AWAITING_SAVE_KEY, 1);
    }
    getSaveIfNeeded();
}

void PXSync::retrieveFriendSave(const std::string& friendID, FriendSaveCompletion onComplete) {
    if (!isFree()) return onComplete(false, "", false);
    const std::string nonce = instance->_salt;
    const Request request{.pathWord = "/friend/pull_game/", .segments = {ZPlayer::playerID(), friendID}};
    instance->sendAlone(instance->build(request, nonce), WWW_REQUEST_TIMEOUT, [onComplete, nonce](const Reply& reply) {
        const auto owner = reply.text("player_id"), data = reply.text("data");
        const auto version = reply.decimal("id"), censor = reply.integer("c");
        const bool sound = reply.says("Found") && owner && data && version && censor &&
                           vouches(reply, ZPlayer::playerID() + *owner + nonce + std::to_string(*version) + *data);
        // Data is unpacked only once the signature has passed. Success can still come with an
        // empty save, because decodeSave returns one for what it cannot unpack.
        onComplete(sound, sound ? decodeSave(*data) : "", sound && censor == 1);
    });
}

void PXSync::retrieveFriendMeta(const std::vector<std::string>& friends, ObjectCompletion onComplete) {
    if (!hasPlayerID()) return onComplete(false, {});
    // Plain send is used, so this neither waits for a running account request nor holds one up.
    instance->send({.pathWord = "/friend/pull_meta/",
                    .segments = {ZPlayer::playerID()},
                    .field = {{"friends", join(friends, ",")}},
                    .renewsNonce = false},
                   [onComplete](const Reply& reply) {
                       onComplete(reply.says("Found"), reply.says("Found") ? reply["meta"] : Reply());
                   });
}

} // namespace zorvel
