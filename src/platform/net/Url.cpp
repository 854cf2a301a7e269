/*
 * Tests the scheme of an address without parsing the rest.
 */
#include "platform/net/Url.h"

#include <strings.h>

#include <algorithm>

namespace zorvel {

bool hasScheme(std::string_view url, std::string_view scheme) {
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    // The position test comes first: it proves that `url` is long enough for the comparison that
    // follows.
    return url.find("://") == scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           std::ranges::none_of(url, isControl);
}

bool isWebAddress(std::string_view url) {
    return hasScheme(url, "http") || hasScheme(url, "https");
}

} // namespace zorvel
