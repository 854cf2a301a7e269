#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel::service {

/// These two change ASCII letters only.
std::string upperCase(std::string text);
std::string lowerCase(std::string text);
/// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);
std::optional<int> parseInt(std::string_view text);
/// Whether it is one line of sound UTF-8, not blank and no longer than `maxBytes`. Only such a text comes through JSON
/// unchanged, as the hashes of a reply need it to.
bool isPlainText(std::string_view text, std::size_t maxBytes);
/// Takes as long wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);
/// Characters of the friend-code alphabet, from the system's random source.
std::string randomCode(std::size_t length);

} // namespace zorvel::service
