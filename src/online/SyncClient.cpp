/*
 * Signs requests for the service, starts them and polls them on each scene update. build adds the
 * nonce and signature, send puts the transfer in _waiting, and HandleUpdate runs the handler once
 * there is a response or the budget is used up. Handlers run inside that update and may send again
 * at once.
 */
#include "online/SyncClient.h"

#include "engine/Scene.h"
#include "game/ZPlayer.h"
#include "platform/Host.h"

namespace zorvel {

SyncClient::SyncClient() {
    scene().SignalUpdate.connect(this, &SyncClient::HandleUpdate);
}

bool SyncClient::hasPlayerID() {
    return !ZPlayer::playerID().empty();
}

Signer SyncClient::sharedSigner() {
    return {"", SyncSettings::fromEnvironment().sharedKey};
}

Signer SyncClient::playerSigner() {
    return {ZPlayer::playerSalt(), sharedSigner().sharedKey};
}

std::string SyncClient::genHash(std::string_view text) {
    return playerSigner().hash(text);
}

std::string SyncClient::newNonce() {
    // 2147483647 is lowered by one, so a nonce never has that value.
    return std::to_string(std::min(std::int32_t(host().secureRandom()), std::numeric_limits<std::int32_t>::max() - 1));
}

HttpRequest SyncClient::build(const Request& request, const std::string& nonce, const Signer& signer) const {
    auto segments = request.segments;
    segments.push_back(nonce);
    const std::string extra = request.field ? request.field->second : "";
    HttpRequest built{.url = _settings.host + signer.signedPath(request.pathWord, std::move(segments), extra)};
    if (request.field) {
        built.method = HttpRequest::Method::PostForm;
        built.fields = {*request.field};
    }
    return built;
}

void SyncClient::send(const Request& request, Handler handler, std::optional<std::string> nonce) {
    send(build(request, nonce.value_or(_salt)), request.budget, request.renewsNonce, std::move(handler));
}

void SyncClient::send(HttpRequest request, std::optional<float> budget, bool renewsNonce, Handler handler) {
    _waiting.push_back({host().http().send(std::move(request)), budget, renewsNonce, std::move(handler)});
}

void SyncClient::HandleUpdate() {
    // Handlers send new requests, so those that have ended leave the list first.
    std::list<Waiting> ended;
    for (auto next = _waiting.begin(); next != _waiting.end();) {
        // The iterator moves on first, because the splice takes this element out of the list.
        const auto each = next++;
        // A response wins over a budget that would end in the same update. With 10 seconds and
        // updates of 0.5, the twentieth ends the wait.
        if (each->transfer->response() || (each->budget && (*each->budget -= scene().deltaTime()) <= 0))
            ended.splice(ended.end(), _waiting, each);
    }
    for (const Waiting& each : ended) {
        const auto& response = each.transfer->response();
        each.handler(response && response->error.empty() ? Reply::parse(response->body) : Reply());
        // This follows the handler, which therefore still sees the old nonce. A timed-out request
        // leaves it unchanged.
        if (response && each.renewsNonce) regenSalt();
    }
}

} // namespace zorvel
