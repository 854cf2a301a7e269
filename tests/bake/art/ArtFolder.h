/*
 * Gives a test its own folder on disk, with sources under art and room beside it for what a bake
 * puts out, and deletes it all when the test ends.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zorvel::bake {

/// A temporary art folder that starts with the game's font.
class ArtFolder {
public:
    ArtFolder() {
        // mkdtemp writes the real name over the X's, so the pattern has to be a string that can be
        // changed.
        std::string pattern = std::filesystem::temp_directory_path() / "zorvel-art-XXXXXX";
        root = mkdtemp(pattern.data());
        sources = root / "art";
        std::filesystem::create_directories(sources / "common");
        // The folder common must exist by now, or the font would be copied to a file of that name.
        std::filesystem::copy(ART_SOURCES_DIR "/common/font.art", sources / "common");
    }
    ArtFolder(const ArtFolder&) = delete;
    ~ArtFolder() { std::filesystem::remove_all(root); }

    void write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((sources / file).parent_path());
        std::ofstream(sources / file) << text;
    }

    std::filesystem::path root, sources;
};

} // namespace zorvel::bake
