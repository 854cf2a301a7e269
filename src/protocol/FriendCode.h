#pragma once

#include <string_view>

namespace zorvel {

/// The characters of a player id. It has no vowels, so that no id spells a word.
inline constexpr std::string_view PXCodeChars = "0123456789BCDFGHJKLMNPQRSTVWXYZ";

/// Whether the text is not empty and made of that alphabet, in any letter case.
constexpr bool isFriendCode(std::string_view text) {
    for (char c : text) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (PXCodeChars.find(upper) == std::string_view::npos) return false;
    }
    return !text.empty();
}

} // namespace zorvel
