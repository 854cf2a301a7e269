#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "protocol/SyncSettings.h"
#include "sync/Gift.h"
#include "sync/Server.h"

namespace zorvel {

/// The real sync service in this process, on a free loopback port, with a data folder that goes when it does.
/// Its clock stands still until it is set. Link `zorvel_sync`.
class LocalSync {
public:
    explicit LocalSync(Ticks now, std::string sharedKey = SyncSettings::fromEnvironment().sharedKey)
        : _now(now), _sharedKey(std::move(sharedKey)) {
        std::string pattern = std::filesystem::temp_directory_path() / "zorvel-sync-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        _folder = pattern;
        start();
    }
    ~LocalSync() {
        stop();
        std::filesystem::remove_all(_folder);
    }

    const std::string& url() const { return _url; }
    int port() const { return _port; }
    SyncSettings settings() const { return {_url, _url + "/static/", _sharedKey}; }
    const std::filesystem::path& folder() const { return _folder; }

    Ticks now() const { return _now; }
    void setNow(Ticks now) { _now = now; }
    void advance(Ticks span) { _now += span; }

    /// Nothing listens until start(), which takes the same port and data again.
    void stop() { _server.reset(); }
    void start() {
        _server.emplace(service::Server::Options{
            .dataFolder = _folder, .sharedKey = _sharedKey, .port = _port, .clock = [this] { return now(); }});
        _port = _server->port();
        _url = _server->url();
    }

    void gift(const std::string& player, const std::string& item) const { service::sendGift(_folder, player, item); }

    /// The link in the newest activation message; empty when there is none.
    std::string activationLink() const {
        const std::set<std::filesystem::path> messages(std::filesystem::directory_iterator(_folder / "outbox"), {});
        if (messages.empty()) return "";
        std::ifstream message(*messages.rbegin());
        for (std::string line; std::getline(message, line);)
            if (line.starts_with("lkzorvel://register/")) return line;
        return "";
    }
    std::string activationCode() const {
        const std::string link = activationLink();
        return link.substr(link.rfind('/') + 1);
    }

private:
    std::atomic<Ticks> _now;
    std::string _sharedKey;
    std::filesystem::path _folder;
    int _port = 0;
    std::string _url;
    std::optional<service::Server> _server;
};

} // namespace zorvel
