/*
 * Turns the words of one statement into typed values. The readers go through `peek`, which picks
 * the alternative for the current frame and turn, and step `_next` past a word once they accept
 * it. A word that does not fit ends in `fail`, which throws with the statement's line. `finish`
 * belongs after the last read, since leftover words go unnoticed without it.
 */
#include "bake/art/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "bake/SourceError.h"

namespace zorvel::bake {
namespace {

// The whole text must be the number: "12px" and an empty text both give nothing.
template <class Number>
std::optional<Number> parsed(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::optional<int> numberAt(std::string_view text, Moment moment) {
    const auto dots = text.find("..");
    if (dots == text.npos) return parsed<int>(text);
    const auto first = parsed<int>(text.substr(0, dots)), last = parsed<int>(text.substr(dots + 2));
    if (!first || !last) return {};
    // "10..20" over 5 frames gives 15 at frame 2, since 2 / 4 is halfway. The floor of 1.0 keeps a
    // single frame from dividing by zero; it gets the first value.
    return int(std::lround(std::lerp(*first, *last, moment.frame / std::max(1.0, moment.frames - 1.0))));
}

} // namespace

// The parts keep their quotes and point into `text`, which must outlive them. Even an empty text
// gives one part, so an index modulo the count is defined.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        quoted ^= text[i] == '"';
        if (quoted || text[i] != separator) continue;
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Arguments::peek() const {
    if (done()) return {};
    const std::string& word = _statement->words[_next];
    if (word[0] == '@' || word.find_first_of("|,") == word.npos) return word;

    const auto byFrame = splitAt(word, '|');
    if (std::ssize(byFrame) > moment.frames)
        fail(fmt::format("'{}' has {} values but the picture has {} frames", word, byFrame.size(), moment.frames));
    // Frames split first: in "1,2|3" frame 0 alternates 1 and 2 by turn, while frame 1 is always
    // 3.
    const auto byTurn = splitAt(byFrame[moment.frame % byFrame.size()], ',');
    const std::string chosen(byTurn[moment.turn % byTurn.size()]);
    if (chosen.empty()) fail(fmt::format("'{}' has an empty value", word));

    // The values of "red=blue|green" share its left side.
    const auto sides = splitAt(word, '=');
    // Frame 1 of "red=blue|green" yields "red=green". A part with its own "=" and a lone "-" stay
    // as written.
    return sides.size() == 2 && chosen.find('=') == chosen.npos && chosen != "-"
               ? fmt::format("{}={}", sides[0], chosen)
               : chosen;
}

bool Arguments::hasNumber() const {
    return numberAt(peek(), moment).has_value();
}

bool Arguments::take(std::string_view expected) {
    if (peek() != expected) return false;
    ++_next;
    return true;
}

std::string Arguments::word(std::string_view what) {
    if (done()) expected(what);
    std::string word = peek();
    ++_next;
    return word;
}

int Arguments::number(std::string_view what, int least, int most) {
    const auto value = numberAt(peek(), moment);
    if (!value) expected(what);
    if (*value < least || *value > most) expected(fmt::format("{} from {} to {}", what, least, most));
    ++_next;
    return *value;
}

float Arguments::seconds() {
    const auto value = parsed<float>(peek());
    // `from_chars` also reads "inf" and "nan", hence the test for a finite value.
    if (!value || !std::isfinite(*value) || *value <= 0) expected("a time in seconds");
    ++_next;
    return *value;
}

Point Arguments::point() {
    return {number("an x"), number("a y")};
}

// After the required pairs it goes on while a number follows, so a lone x at the end fails for
// want of a y.
std::vector<Point> Arguments::points(std::size_t least) {
    std::vector<Point> points;
    while (points.size() < least || hasNumber()) points.push_back(point());
    return points;
}

Area Arguments::area() {
    return {number("an x"), number("a y"), number("a width", 0), number("a height", 0)};
}

Ink Arguments::ink() {
    return inkFrom(word("a colour"));
}

Ink Arguments::inkFrom(std::string_view name) const {
    const auto ink = inkNamed(name);
    if (!ink) fail(fmt::format("'{}' is not a colour", name));
    return *ink;
}

std::string Arguments::quoted() {
    const std::string text = peek();
    // The length test keeps a lone quote mark from counting as both ends.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') expected("a text in quotes");
    ++_next;
    return text.substr(1, text.size() - 2);
}

void Arguments::finish() const {
    if (!done()) fail(fmt::format("unexpected '{}'", peek()));
}

void Arguments::fail(std::string_view reason) const {
    throw SourceError(*_file, _statement->line, reason);
}

void Arguments::expected(std::string_view what) const {
    std::string command;
    for (const auto& word : _statement->words) command += (command.empty() ? "" : " ") + word;
    fail(fmt::format("expected {} {} in: {}", what, done() ? "at the end" : "at '" + peek() + "'", command));
}

} // namespace zorvel::bake
