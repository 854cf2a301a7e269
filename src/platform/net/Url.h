#pragma once

#include <string_view>

namespace zorvel {

/// Whether `url` begins with `scheme` and "://", in any letter case, and holds no control character.
bool hasScheme(std::string_view url, std::string_view scheme);
/// Whether it is an http or https address.
bool isWebAddress(std::string_view url);

} // namespace zorvel
