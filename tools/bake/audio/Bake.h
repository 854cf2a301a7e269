#pragma once

#include <filesystem>

#include "bake/audio/Score.h"

namespace zorvel::bake::audio {

/// Reads every ".sound" file in and below `folder`.
Sources loadSources(const std::filesystem::path& folder);

/// Writes each clip of the sources in `folder` to `out`/<name>.wav, on all processors.
void bakeSounds(const std::filesystem::path& folder, const std::filesystem::path& out);

} // namespace zorvel::bake::audio
