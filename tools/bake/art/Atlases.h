#pragma once

#include <filesystem>

namespace zorvel::bake {

/// Draws everything under `sources` into `assets`/Atlases/, and writes the animations' rows to `placements` if they
/// changed. When the sources have mistakes it writes nothing and throws them all, a line each.
void bakeArt(const std::filesystem::path& sources, const std::filesystem::path& assets,
             const std::filesystem::path& placements);

} // namespace zorvel::bake
