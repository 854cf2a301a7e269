#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/Listener.h"
#include "online/Reply.h"
#include "platform/Http.h"
#include "protocol/Signer.h"
#include "protocol/SyncSettings.h"

namespace zorvel {

/// What the clients of the sync service share: the nonce, the signed address, and the wait for the reply.
///
/// Every request ends in its handler, exactly once. One that failed or ran out of time gets a reply without members.
class SyncClient : public Listener {
public:
    /// In seconds.
    static constexpr float WWW_REQUEST_TIMEOUT = 10;

    /// The "h" that the service gives to a reply of these values, run together.
    static std::string genHash(std::string_view text);

protected:
    using Handler = std::function<void(const Reply&)>;

    struct Request {
        std::string_view pathWord;
        /// Those between the game id and the nonce.
        std::vector<std::string> segments;
        /// The one field that is signed. With it the request is a form POST.
        std::optional<std::pair<std::string, std::string>> field;
        /// In seconds. Without one only the HTTP client's own limit applies.
        std::optional<float> budget;
        /// Draws a new nonce once the reply has been handled.
        bool renewsNonce = true;
    };

    SyncClient();

    static bool hasPlayerID();
    static Signer playerSigner();
    /// For requests that are made before the player has a salt, or for another player.
    static Signer sharedSigner();
    static std::string newNonce();
    /// Whether the reply's "h" vouches for those values.
    static bool vouches(const Reply& reply, std::string_view values) { return reply.text("h") == genHash(values); }

    void regenSalt() { _salt = newNonce(); }
    HttpRequest build(const Request& request, const std::string& nonce, const Signer& signer = playerSigner()) const;
    /// Signs with this client's nonce, unless another is given.
    void send(const Request& request, Handler handler, std::optional<std::string> nonce = std::nullopt);
    void send(HttpRequest request, std::optional<float> budget, bool renewsNonce, Handler handler);

    const SyncSettings _settings = SyncSettings::fromEnvironment();
    /// The nonce.
    std::string _salt = newNonce();

private:
    struct Waiting {
        std::unique_ptr<HttpTransfer> transfer;
        std::optional<float> budget;
        bool renewsNonce;
        Handler handler;
    };

    void HandleUpdate();

    std::list<Waiting> _waiting;
};

/// The callbacks of all requests of one kind that are under way. The first reply answers them all.
template <class... Args>
class Completions {
public:
    using Callback = std::function<void(Args...)>;

    void add(Callback callback) {
        if (callback) _callbacks.push_back(std::move(callback));
    }
    void finish(Args... args) {
        for (const Callback& callback : std::exchange(_callbacks, {})) callback(args...);
    }

private:
    std::vector<Callback> _callbacks;
};

} // namespace zorvel
