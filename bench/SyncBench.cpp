// How long the sync service takes over a player's request, alone and while silent clients hold connections open.
#include <arpa/inet.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "Bench.h"
#include "protocol/Signer.h"
#include "sync/LocalSync.h"

namespace zorvel {
namespace {

const std::string KEY = "key";

/// What each silent client sends before it falls silent: nothing, half a head, or a head and half its body.
const std::string BEGINNINGS[] = {
    "",
    "GET /sync/current_version/zorvel/",
    "POST /sync/push/zorvel/A/1/0 HTTP/1.1\r\nContent-Length: 100\r\n\r\ndata=",
};

int connectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return connection;
}

/// Not yet cut off by the service.
bool isOpen(int connection) {
    char byte = 0;
    return recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
}

/// The save version check that every game sends when it starts.
void SyncRequest(benchmark::State& state) {
    LocalSync sync(ticksOf({2027, 3, 3}), KEY);
    httplib::Client client(sync.url());
    Signer signer{.sharedKey = KEY};
    const auto player = nlohmann::json::parse(client.Get(signer.signedPath("/register/", {"1", "2"}))->body);
    signer.playerSalt = player.at("player_ss");
    const std::string path = signer.signedPath("/sync/current_version/", {player.at("player_id"), "7"});

    std::vector<int> silent;
    for (int i = 0; i < state.range(); ++i) {
        silent.push_back(connectTo(sync.port()));
        const std::string& beginning = BEGINNINGS[i % std::size(BEGINNINGS)];
        send(silent.back(), beginning.data(), beginning.size(), MSG_NOSIGNAL);
    }
    // Connections are taken in the order they came, so once this is answered the service holds every silent one.
    client.Get(path);

    for (auto _ : state) {
        const auto answer = client.Get(path);
        if (!answer || answer->body.find("success") == std::string::npos) state.SkipWithError("no answer");
    }
    state.counters["silent held"] = double(std::ranges::count_if(silent, isOpen));
    for (const int connection : silent) close(connection);
}

// Each time must be measured before the service cuts off the silent clients.
BENCHMARK(SyncRequest)
    ->ArgName("silent")
    ->Arg(0)
    ->Arg(300)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Apply(repeated);

const Ratio silence("A sync request beside 300 silent clients against one alone", "SyncRequest/silent:300",
                    "SyncRequest/silent:0", 1.5, Ratio::Clock::Real);

} // namespace
} // namespace zorvel
