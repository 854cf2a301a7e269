#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/audio/Clip.h"

namespace zorvel::bake::audio {

/// The text of each source file.
using Sources = std::map<std::filesystem::path, std::string>;

/// Every clip of the sources. A patch serves all files; chords and riffs serve the rest of their own.
std::vector<Clip> readClips(const Sources& sources);

} // namespace zorvel::bake::audio
