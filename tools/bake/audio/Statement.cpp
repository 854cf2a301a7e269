/*
 * Splits the text of a sound source into statements and groups them into blocks by indentation.
 * Option values stay text until `readOptions` or `number` converts them against a range.
 * Complaints go through `fail`, so they carry the file and line of the statement at fault.
 */
#include "bake/audio/Statement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "bake/SourceError.h"

namespace zorvel::bake::audio {

const std::string& Statement::name() const {
    if (words.size() < 2) fail(fmt::format("'{}' needs a name", keyword()));
    return words[1];
}

void Statement::readOptions(std::initializer_list<Option> known) const {
    for (const auto& [key, text] : options) {
        // Options that are not given leave their targets untouched, so callers set the defaults
        // beforehand.
        const auto option = std::ranges::find(known, key, &Option::name);
        if (option == known.end()) fail(fmt::format("'{}' has no option '{}'", keyword(), key));
        *option->value = number(text, option->least, option->most);
    }
}

double Statement::number(std::string_view text, double least, double most) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first sign that fits no number, so "3x" fails the test of `end`. The
    // negated range test also turns away NaN, which compares false with everything.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most))
        fail(fmt::format("'{}' is not a number from {} to {}", text, least, most));
    return value;
}

void Statement::fail(std::string_view reason) const {
    throw SourceError(file, line, reason);
}

std::vector<Block> readBlocks(const std::filesystem::path& file, const std::string& text) {
    std::vector<Block> blocks;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so that errors name the line as an editor shows it.
        Statement statement{.file = file, .line = ++number};
        std::istringstream words(line);
        for (std::string word; words >> word && word.front() != '#';) {
            const size_t equals = word.find('=');
            // The first word is the keyword even if it holds '='. Later ones split at their first
            // '=', so "a=b=c" sets "a" to "b=c".
            if (equals == std::string::npos || statement.words.empty())
                statement.words.push_back(word);
            else if (!statement.options.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
                statement.fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
        }
        if (statement.words.empty()) continue;

        if (line.front() != ' ' && line.front() != '\t')
            blocks.push_back({.head = std::move(statement)});
        else if (blocks.empty())
            statement.fail("an indented line needs a patch, riff or clip above it");
        else
            blocks.back().body.push_back(std::move(statement));
    }
    return blocks;
}

} // namespace zorvel::bake::audio
