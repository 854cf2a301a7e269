#pragma once

#include <string>
#include <string_view>

#include "bake/art/Palette.h"
#include "bake/art/Source.h"

namespace zorvel::bake {

/// What decides between a word's alternatives: `a|b` and `a..b` follow the frame, `a,b` the turn of a repeat.
struct Moment {
    int frame = 0, frames = 1, turn = 0;
};

/// Reads a statement's words from left to right. A word that is not what was asked for throws `SourceError`.
class Arguments {
public:
    static constexpr int LARGEST = 2048;

    Arguments(const std::filesystem::path& file, const Statement& statement, Moment moment)
        : moment(moment), _file(&file), _statement(&statement) {}

    const Statement& statement() const { return *_statement; }
    bool done() const { return _next == _statement->words.size(); }
    /// The next word, with its alternative chosen; empty at the end.
    std::string peek() const;
    bool hasNumber() const;
    bool hasInk() const { return inkNamed(peek()).has_value(); }
    /// Takes the next word if it is `expected`.
    bool take(std::string_view expected);

    /// `what` completes the complaint "expected ...".
    std::string word(std::string_view what);
    int number(std::string_view what, int least = -LARGEST, int most = LARGEST);
    float seconds();
    Point point();
    std::vector<Point> points(std::size_t least);
    Area area();
    Ink ink();
    Ink inkFrom(std::string_view name) const;
    std::string quoted();

    /// Complains of any word that is left.
    void finish() const;
    [[noreturn]] void fail(std::string_view reason) const;

    Moment moment;

private:
    [[noreturn]] void expected(std::string_view what) const;

    const std::filesystem::path* _file;
    const Statement* _statement;
    std::size_t _next = 0;
};

/// The parts of `text` between the separators that stand outside quotes.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

} // namespace zorvel::bake
