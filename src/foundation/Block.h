#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// The save text's format: `[key]value[key]`, or `[key3]value[key3]` for the rows of a repeated record. A value may be
/// block text itself. Nothing is escaped, so a value must not hold its own tag.
namespace zorvel::Block {

inline constexpr int NO_NUMBER = std::numeric_limits<int>::min();

/// The tag that stands on both sides of a value.
std::string Start(std::string_view key, int num = NO_NUMBER);
inline std::string End(std::string_view key, int num = NO_NUMBER) {
    return Start(key, num);
}

/// A value as it is written. An enumeration is written by name, which its owner supplies.
inline std::string_view textForm(std::string_view text) {
    return text;
}
/// At most 7 significant digits.
std::string textForm(float number);
template <std::integral T>
std::string textForm(T number) {
    if constexpr (std::same_as<T, bool>) {
        return number ? "True" : "False";
    } else {
        return std::to_string(number);
    }
}

/// One whole block.
template <class T>
std::string Val(std::string_view key, const T& value, int num = NO_NUMBER) {
    const std::string tag = Start(key, num);
    return std::string(tag).append(textForm(value)).append(tag);
}

/// The text between the first two of the key's tags, as a view into `str`. Nested records are searched too, so take a
/// record out before reading its keys.
std::optional<std::string_view> GetBlock(std::string_view str, std::string_view key, int num = NO_NUMBER);

inline bool HasBlock(std::string_view str, std::string_view key, int num = NO_NUMBER) {
    return GetBlock(str, key, num).has_value();
}

} // namespace zorvel::Block
