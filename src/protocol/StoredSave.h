#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

/// In bytes of save text. A full tower takes about a fortieth of it.
inline constexpr std::size_t MAX_SAVE_SIZE = 4 * 1024 * 1024;

/// The form in which a save travels and is kept in the cloud: the Base64 of its gzip.
std::string toStoredForm(std::string_view saveText);
/// None when it is damaged or holds more than MAX_SAVE_SIZE.
std::optional<std::string> fromStoredForm(std::string_view stored);

} // namespace zorvel
