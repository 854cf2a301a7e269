#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

/// The first segment after the path word of every request.
inline constexpr std::string_view GAME_ID = "zorvel";

/// What follows the host in a request's address: the path word ("/sync/pull/"), the game id and the escaped segments.
std::string requestPath(std::string_view pathWord, const std::vector<std::string>& segments);

/// Signs for one player. The salt is empty for requests that are signed with the shared key alone.
struct Signer {
    std::string playerSalt;
    std::string sharedKey;

    /// The "h" of a reply, given the reply's values run together.
    std::string hash(std::string_view text) const;
    /// `segments` are those between the game id and the signature, unescaped; `extra` is what is signed of the form.
    std::string signature(const std::vector<std::string>& segments, std::string_view extra = {}) const;
    /// The requestPath of the segments followed by their signature.
    std::string signedPath(std::string_view pathWord, std::vector<std::string> segments,
                           std::string_view extra = {}) const;
};

} // namespace zorvel
