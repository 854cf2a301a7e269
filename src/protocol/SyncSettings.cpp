/*
 * Gathers the sync addresses and key, letting environment variables override the built-in values.
 * An address is accepted if it uses https, or plain http to this machine; one that is refused
 * becomes an empty string.
 */
#include "protocol/SyncSettings.h"

#include <arpa/inet.h>
#include <cstdlib>

#include "platform/Settings.h"

namespace zorvel {
namespace {

static_assert(settings::SYNC_KEY.size() == 64, "ZORVEL_SYNC_KEY must have 64 characters");

std::string setting(const char* variable, std::string_view builtIn) {
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(variable);
    return std::string(value && *value ? value : builtIn);
}

std::string withoutLastSlash(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

bool isLoopback(const std::string& name) {
    in_addr address{};
    // The whole 127 block is loopback, so only the top byte is compared, after conversion to host
    // order.
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    // In a URL an IPv6 address stands in brackets, so they belong to the name here.
    return name == "localhost" || name == "[::1]";
}

} // namespace

SyncSettings SyncSettings::fromEnvironment() {
    const std::string host = withoutLastSlash(setting("ZORVEL_SYNC_HOST", settings::SYNC_HOST));
    std::string staticHost = setting("ZORVEL_STATIC_HOST", settings::STATIC_HOST);
    // Derived before the check, so an unsuitable host makes this address fail too.
    if (staticHost.empty()) staticHost = host + "/static/";
    return {
        .host = isSafeAddress(host) ? host : "",
        .staticHost = isSafeAddress(staticHost) ? withoutLastSlash(staticHost) + "/" : "",
        .sharedKey = setting("ZORVEL_SYNC_KEY", settings::SYNC_KEY),
    };
}

bool isSafeAddress(std::string_view url) {
    constexpr std::string_view PLAIN = "http://";
    if (!url.starts_with(PLAIN)) return url.starts_with("https://");

    url.remove_prefix(PLAIN.size());
    std::string name(url.substr(0, url.find('/')));
    const auto beforePort = name.find_last_not_of("0123456789");
    if (beforePort != name.npos && name[beforePort] == ':') name.resize(beforePort);
    return isLoopback(name);
}

} // namespace zorvel
