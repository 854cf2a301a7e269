#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

/// Standard Base64, filled up with "=", on one line.
std::string toBase64(std::string_view bytes);
/// None for any text that is not of that form.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace zorvel
