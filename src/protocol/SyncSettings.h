#pragma once

#include <string>
#include <string_view>

namespace zorvel {

/// Where the sync service is, and the key it shares with the game.
struct SyncSettings {
    /// With no "/" at its end.
    std::string host;
    /// With a "/" at its end.
    std::string staticHost;
    std::string sharedKey;

    /// The build settings, overridden by ZORVEL_SYNC_HOST, ZORVEL_STATIC_HOST and ZORVEL_SYNC_KEY. A host that is not
    /// a safe address comes out empty, so that every request to it fails.
    static SyncSettings fromEnvironment();
};

/// Whether the address is https, or plain http to this machine's loopback.
bool isSafeAddress(std::string_view url);

} // namespace zorvel
