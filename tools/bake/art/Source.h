#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel::bake {

/// One line of a character grid, with a word for each frame.
struct GridRow {
    int line = 0;
    std::vector<std::string> frames;
};

/// A command with its prefixes, or prefixes with the `{ group }` that they govern.
struct Statement {
    int line = 0;
    std::vector<std::string> words;
    std::vector<GridRow> rows;
    std::vector<Statement> group;
    bool isGroup = false;
};

/// A picture as its source describes it.
struct Picture {
    std::filesystem::path file;
    int line = 1;
    std::string name;
    std::string atlas;   ///< such as "game" or "Roofs/roof7"; empty for common pieces
    bool emitted = true; ///< a `pic`, not a `piece`
    int w = 0, h = 0;    ///< 0 when the first grid or stamp gives the size
    int frames = 0;      ///< 0 for a still
    std::vector<Statement> statements;

    /// The atlas's name for a frame counted from 0.
    std::string elementName(int frame) const { return frames ? name + std::to_string(frame + 1) : name; }
    int imageCount() const { return frames ? frames : 1; }
};

/// The pictures of an .art file, or the one picture of a .png file. Throws `SourceError`.
std::vector<Picture> readArtSource(const std::filesystem::path& file);

} // namespace zorvel::bake
