/*
 * Works on text byte by byte: it shifts case, cuts, replaces, joins, groups digits and parses.
 * `trimmed` and `split` return views, so the text they were given must outlive the result; the
 * other functions return values of their own. The parsers trim first and give nothing unless the
 * whole remaining text is used up.
 */
#include "foundation/Text.h"

#include <cmath>

namespace zorvel {
namespace {

std::string shifted(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = char(c - from + to);
    }
    return result;
}

} // namespace

std::string upperCase(std::string_view text) {
    return shifted(text, 'a', 'A');
}

std::string lowerCase(std::string_view text) {
    return shifted(text, 'A', 'a');
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 forever without moving on, hence the first test.
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string withThousands(std::int64_t number) {
    std::string digits = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Commas go in from the right, so the positions still to come do not shift: 1234567 gets one
    // at 4, then at 1. Counting from `firstDigit` keeps -123456 from becoming "-,123,456".
    for (std::size_t end = digits.size(); end > firstDigit + 3;) digits.insert(end -= 3, 1, ',');
    return digits;
}

std::optional<float> parseFloat(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes no plus sign. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = lowerCase(trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

} // namespace zorvel
