#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain text and number conversions. None depends on the locale.
namespace zorvel {

/// ASCII letters change; every other byte stays.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
std::string_view trimmed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

/// Empty pieces count, so there is always at least one. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// 1234567 gives "1,234,567".
std::string withThousands(std::int64_t number);

/// Blanks around the number and a leading sign are accepted. None for anything else, and for what `T` cannot hold.
template <std::integral T = int>
std::optional<T> parseInt(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
/// Finite numbers only.
std::optional<float> parseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> parseBool(std::string_view text);

} // namespace zorvel
