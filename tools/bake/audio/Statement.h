#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel::bake::audio {

/// One line of a sound source: plain words, and options written `name=value`.
struct Statement {
    /// An option that a statement may have, where its value goes and the values that make sense.
    struct Option {
        std::string_view name;
        double* value;
        double least;
        double most;
    };

    std::filesystem::path file;
    int line = 0;
    std::vector<std::string> words; ///< Never empty.
    std::map<std::string, std::string, std::less<>> options;

    const std::string& keyword() const { return words.front(); }
    /// The word after the keyword, which must be there.
    const std::string& name() const;
    /// The words after the first `count`.
    std::span<const std::string> after(size_t count) const { return std::span(words).subspan(count); }

    /// Stores the options that are given. Any other than the `known` is a mistake.
    void readOptions(std::initializer_list<Option> known) const;
    double number(std::string_view text, double least, double most) const;

    /// Throws a `SourceError` that points at this line.
    [[noreturn]] void fail(std::string_view reason) const;
};

/// A line that starts at the margin, with the indented lines below it.
struct Block {
    Statement head;
    std::vector<Statement> body;
};

/// Splits a source into blocks. A word that starts with '#' begins a comment.
std::vector<Block> readBlocks(const std::filesystem::path& file, const std::string& text);

} // namespace zorvel::bake::audio
