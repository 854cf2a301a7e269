/*
 * Builds request paths and the MD5 signatures they end with. signedPath signs the plain segments,
 * appends the signature as the last one, and only then lets requestPath escape them all.
 */
#include "protocol/Signer.h"

#include "protocol/Md5.h"
#include "protocol/UrlEscape.h"

namespace zorvel {

// No slash is put before the game id, so the path word must end with one.
std::string requestPath(std::string_view pathWord, const std::vector<std::string>& segments) {
    std::string path = std::string(pathWord).append(GAME_ID);
    for (const auto& segment : segments) path.append("/").append(urlEscape(segment));
    return path;
}

std::string Signer::hash(std::string_view text) const {
    // The order is part of the signature: text, player salt, shared key.
    return md5Hex(std::string(text) + playerSalt + sharedKey);
}

std::string Signer::signature(const std::vector<std::string>& segments, std::string_view extra) const {
    std::string text(GAME_ID);
    // Segments "a" and "b" give "zorvel/a/b", directly followed by `extra`.
    for (const auto& segment : segments) text.append("/").append(segment);
    return hash(text.append(extra));
}

std::string Signer::signedPath(std::string_view pathWord, std::vector<std::string> segments,
                               std::string_view extra) const {
    segments.push_back(signature(segments, extra));
    return requestPath(pathWord, segments);
}

} // namespace zorvel
