/*
 * Reads art sources into pictures that each hold a tree of statements. The parser goes line by
 * line and sorts each into grid rows or commands, which depends on what came before: `_grid`
 * points to the statement that is taking rows, and `_groups` to the blocks still open. A header
 * line starts the next picture, and later statements go to it or to its innermost open block. A
 * .png file skips all this and becomes one picture without statements.
 */
#include "bake/art/Source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>

#include "bake/SourceError.h"
#include "bake/art/Arguments.h"
#include "bake/art/Painter.h"

namespace zorvel::bake {
namespace {

using Words = std::vector<std::string>;

bool isPunctuation(std::string_view word) {
    return word == ";" || word == "{" || word == "}";
}

bool isHeader(std::string_view word) {
    return word == "pic" || word == "piece";
}

bool evenWidths(const Words& words) {
    return std::ranges::all_of(words, [&](const auto& word) { return word.size() == words[0].size(); });
}

class ArtParser {
public:
    explicit ArtParser(const std::filesystem::path& file) : _file(file) {}

    std::vector<Picture> parse() {
        std::ifstream in(_file);
        if (!in) fail("cannot be read");
        for (std::string text; std::getline(in, text); ++_line) {
            const Words words = split(text);
            if (words.empty()) {
                // A blank line ends a grid that has rows. A line with just a comment does not, nor
                // does a blank line before the first row.
                if (text.find('#') == text.npos && _grid && !_grid->rows.empty()) _grid = nullptr;
            } else if (isRow(words)) {
                addRow(words);
            } else {
                addCommands(words);
            }
        }
        requireClosedGroups();
        // The pictures are moved out, so a parser serves for one call.
        return std::move(_pictures);
    }

private:
    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(_file, _line, reason); }

    Words split(std::string_view text) const {
        const auto blank = [&](std::size_t i) { return i >= text.size() || std::isspace((unsigned char)text[i]); };
        Words words;
        for (std::size_t i = 0; i < text.size();) {
            if (blank(i)) {
                ++i;
                continue;
            }
            // A '#' starts a comment only at the start of a word and before a blank or the line's
            // end, so a word like "#fff" survives.
            if (text[i] == '#' && blank(i + 1)) break;
            std::size_t end = i;
            bool quoted = false;
            // Within quotes, blanks and punctuation belong to the word, and the quotes stay in it;
            // finish looks for them later.
            for (; end < text.size() && (quoted || !(blank(end) || isPunctuation(text.substr(end, 1)))); ++end)
                quoted ^= text[end] == '"';
            if (quoted) fail("a quote is not closed");
            // Punctuation stops the loop above at once. This makes it a word of one character, so
            // "red;" becomes "red" and ";".
            end = std::max(end, i + 1);
            words.emplace_back(text.substr(i, end - i));
            i = end;
        }
        return words;
    }

    bool isRow(const Words& words) const {
        if (words == Words{"grid"}) fail("'grid' needs a position");
        if (std::ranges::any_of(words, isPunctuation) || words[0] == "mirror") return false;
        // A first word that is neither a header nor a known command can only belong to a row;
        // addRow reports it if no grid can take it.
        if (!isHeader(words[0]) && !Painter::knows(words[0])) return true;
        // Colours can spell a command, as "on" and "fill" do. Such a line is a row where it fits the grid.
        if (!evenWidths(words)) return false;
        // In a grid of two frames, "fill gold" is a row, as both words have four letters and the
        // count fits. "fill red" is a command.
        if (_grid && !_grid->rows.empty()) return _grid->rows[0].frames.size() == words.size();
        return _grid || (atPictureStart() && (words.size() == 1 || _pictures.back().w == 0));
    }

    // True while the picture holds nothing but keys, including those copied from the top of the
    // file. This is where a grid may begin without a "grid" line.
    bool atPictureStart() const {
        return !_pictures.empty() && std::ranges::all_of(_pictures.back().statements, [](const Statement& statement) {
            return !statement.isGroup && statement.words[0] == "key";
        });
    }

    void addRow(const Words& words) {
        if (!_grid && atPictureStart() && (evenWidths(words) || _pictures.back().w == 0))
            _grid = &add({.line = _line, .words = {"grid"}});
        if (!_grid) fail("unknown command '" + words[0] + "'");
        if (!_grid->rows.empty() && _grid->rows[0].frames.size() != words.size())
            fail("'" + words[0] + "' is no command, and as a row it has " + std::to_string(words.size()) +
                 " frames where the grid has " + std::to_string(_grid->rows[0].frames.size()));
        _grid->rows.push_back({_line, words});
        // Rows of one word leave `frames` alone, so that a picture made of them stays a still.
        if (words.size() == 1) return;
        int& frames = _pictures.back().frames;
        if (_framesDeclared && std::ssize(words) > frames) fail("the grid has more frames than the picture");
        // Without a declared count the widest grid decides: grids of 2 and 4 frames make 4.
        frames = std::max(frames, int(words.size()));
    }

    void addCommands(const Words& words) {
        _grid = nullptr;
        Statement statement{.line = _line};
        for (const auto& word : words) {
            if (!isPunctuation(word)) {
                statement.words.push_back(word);
                continue;
            }
            statement.isGroup = word == "{";
            // Each punctuation mark ends a statement and starts an empty one, which finish
            // ignores, so "; ;" does no harm. Words before '{' become the group's own.
            finish(std::exchange(statement, {.line = _line}));
            if (word != "}") continue;
            if (_groups.empty()) fail("'}' closes nothing");
            _groups.pop_back();
            // A grid inside the group that was just closed must not take the rows that follow.
            _grid = nullptr;
        }
        finish(std::move(statement));
    }

    void finish(Statement statement) {
        if (statement.words.empty() && !statement.isGroup) return;
        _grid = nullptr;
        if (!statement.isGroup && isHeader(statement.words[0])) return startPicture(statement);
        // Keys ahead of the first picture are kept aside, and startPicture copies them into each
        // picture of the file.
        if (!statement.isGroup && statement.words[0] == "key" && _pictures.empty())
            return _fileKeys.push_back(std::move(statement));

        Statement& added = add(std::move(statement));
        // A word that opens with a quote brings the grid's rows along, so the lines below are not
        // taken as rows.
        const bool hasOwnRows = std::ranges::any_of(added.words, [](const auto& word) { return word[0] == '"'; });
        if (added.isGroup)
            _groups.push_back(&added);
        else if (std::ranges::count(added.words, "grid") && !hasOwnRows)
            _grid = &added;
    }

    // The pointers in `_groups` and `_grid` survive this growth: while a group is open, additions
    // go into the innermost one and not into the vector that holds it, and callers add only when
    // `_grid` is null.
    Statement& add(Statement statement) {
        if (_pictures.empty()) fail("drawing must follow a 'pic' or 'piece' line");
        return (_groups.empty() ? _pictures.back().statements : _groups.back()->group)
            .emplace_back(std::move(statement));
    }

    void startPicture(const Statement& header) {
        requireClosedGroups();
        Arguments args(_file, header, {});
        Picture picture{.file = _file, .line = _line, .statements = _fileKeys};
        picture.emitted = args.word("pic") == "pic";
        picture.name = args.word("a name");
        const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
        if (!std::ranges::all_of(picture.name, allowed)) fail("a name holds only letters, digits, '_', '-' and '/'");
        if (args.hasNumber()) {
            picture.w = args.number("a width", 1);
            picture.h = args.number("a height", 1);
        }
        _framesDeclared = args.take("frames");
        if (_framesDeclared) picture.frames = args.number("a frame count", 1);
        args.finish();
        _pictures.push_back(std::move(picture));
    }

    void requireClosedGroups() const {
        // Names the line of the innermost open '{' instead of the line reached.
        if (!_groups.empty()) throw SourceError(_file, _groups.back()->line, "'{' is not closed");
    }

    // A reference, so the path must outlive the parser.
    const std::filesystem::path& _file;
    int _line = 1;
    std::vector<Picture> _pictures;
    std::vector<Statement> _fileKeys;
    std::vector<Statement*> _groups; ///< the open ones, outermost first
    Statement* _grid = nullptr;      ///< the grid that is taking rows
    bool _framesDeclared = false;
};

} // namespace

std::vector<Picture> readArtSource(const std::filesystem::path& file) {
    if (file.extension() != ".png") return ArtParser(file).parse();
    std::string name = file.stem().string();
    // A file name cannot hold '/', so '+' stands for it: "roof+red.png" is named "roof/red".
    std::ranges::replace(name, '+', '/');
    return {{.file = file, .name = name}};
}

} // namespace zorvel::bake
