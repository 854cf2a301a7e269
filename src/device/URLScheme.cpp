/*
 * Passes links to one callback, whether they were stored in the preferences or arrive while the
 * game runs. The callback is called unchecked, so `SetCallback` must come first; it stores the
 * callback before it looks for a waiting link.
 */
#include "device/URLScheme.h"

#include "foundation/Text.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace zorvel {
namespace {

constexpr std::string_view STORED_LINK_KEY = "URLScheme_url";

} // namespace

void URLScheme::SetCallback(std::function<void(std::string_view)> cback) {
    instance->_urlCallback = std::move(cback);
    checkUrl();
}

void URLScheme::checkUrl() {
    const auto url = prefs().getString(STORED_LINK_KEY);
    if (!url) return;
    // Gone for good before it is handled, so that a link which brings the game down does so only once.
    prefs().remove(STORED_LINK_KEY);
    prefs().commit();
    warn("URLScheme: CheckURL:" + withoutSecrets(*url));
    instance->_urlCallback(*url);
}

void URLScheme::onOpenUrl(std::string_view msg) {
    if (host().isEditor()) return;
    warn("URLScheme: onOpenUrl:" + withoutSecrets(msg));
    instance->_urlCallback(msg);
}

std::string URLScheme::withoutSecrets(std::string_view url) {
    constexpr std::string_view KEYWORD = "register";
    // Searches a lower-case copy but cuts the original, so "x/Register/AB12" is logged as
    // "x/Register/...".
    const std::size_t at = lowerCase(url).find(KEYWORD);
    std::string shown = at == url.npos ? std::string(url) : std::string(url.substr(0, at + KEYWORD.size())) + "/...";
    // Keeps printable ASCII only, so a line break in a link cannot start a new line in the log.
    std::erase_if(shown, [](char c) { return c < ' ' || c > '~'; });
    return shown;
}

} // namespace zorvel
