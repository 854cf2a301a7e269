#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

/// Writes every byte but ASCII letters, digits and "-._~" as "%" and two upper-case hexadecimal digits.
std::string urlEscape(std::string_view text);
/// None when a "%" lacks its two digits. A "+" stays as it is.
std::optional<std::string> urlUnescape(std::string_view text);

} // namespace zorvel
