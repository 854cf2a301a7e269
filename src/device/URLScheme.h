#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace zorvel {

/// Hands each "lkzorvel://" link to the game once.
class URLScheme : public Singleton<URLScheme> {
public:
    URLScheme() : Singleton(this) {}

    /// Delivers at once the link that the game was started with, if any.
    static void SetCallback(std::function<void(std::string_view)> cback);
    /// Delivers a link that the host has left in the preferences.
    static void checkUrl();
    /// A link for the running game. A development run ignores it.
    static void onOpenUrl(std::string_view msg);

    /// The link as the log may show it: without an activation code, which is a secret.
    static std::string withoutSecrets(std::string_view url);

private:
    std::function<void(std::string_view)> _urlCallback;
};

} // namespace zorvel
