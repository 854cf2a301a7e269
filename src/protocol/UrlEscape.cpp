/*
 * Percent-escapes text for use in a URL and reads it back, one byte at a time, so multi-byte
 * characters survive the round trip.
 */
#include "protocol/UrlEscape.h"

#include <charconv>

namespace zorvel {
namespace {

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string urlEscape(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    for (char c : text) {
        // HEX is indexed by this, and a plain char may be negative. Byte 0xE9 gives 14 and 9, so
        // "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return escaped;
}

std::optional<std::string> urlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const char* digits = text.data() + i + 1;
            i += 2;
            // Both digits must be present and read: "%41" gives "A", "%4" and "%4G" give none.
            if (i >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return {};
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

} // namespace zorvel
