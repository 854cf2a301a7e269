/*
 * Text helpers for the rest of the service, free functions that share no state. Some take requests
 * apart and check them: splitting paths, parsing numbers, comparing signatures. Another draws
 * random codes from the alphabet that friend codes use.
 */
#include "sync/Text.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <random>

#include "protocol/FriendCode.h"

namespace zorvel::service {
namespace {

// The JSON library's default dump throws a type_error on malformed UTF-8. Sound text gives at
// least its two quotes, so even an empty string passes.
bool isUtf8(std::string_view text) {
    try {
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

} // namespace

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    return text;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return text;
}

// "a//b" gives "a", "" and "b", and an empty text gives one empty piece, so the result is never
// empty.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12x"; a number too big for an int sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

bool isPlainText(std::string_view text, std::size_t maxBytes) {
    // Unsigned, because as a signed char a UTF-8 byte such as 0xC3 is negative and would count as
    // a control character.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    return text.size() <= maxBytes && text.find_first_not_of(' ') != text.npos &&
           std::ranges::none_of(text, isControl) && isUtf8(text);
}

bool sameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    int difference = 0;
    // Differences pile up without an early exit, so the time doesn't tell where the first one is.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
    return difference == 0;
}

std::string randomCode(std::size_t length) {
    std::random_device source("/dev/urandom");
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, PXCodeChars.size() - 1);
    std::string code;
    while (code.size() < length) code += PXCodeChars[pick(source)];
    return code;
}

} // namespace zorvel::service
