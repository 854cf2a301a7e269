#pragma once

#include <functional>
#include <string_view>

#include "platform/audio/WavFile.h"
#include "platform/storage/Resources.h"

namespace zorvel {

/// Where sound comes from, and who hears of its use. Paths are like "Audio/coins".
struct ClipLibrary {
    const Resources& resources;
    std::function<void(std::string_view path)> onMissing;
    /// Told of every clip that the game starts, found or not.
    std::function<void(std::string_view path)> onStart = [](std::string_view) {};

    std::optional<WavFile> open(std::string_view path) const {
        auto file = resources.open(std::string(path) + ".wav");
        auto clip = file ? WavFile::open(std::move(*file)) : std::nullopt;
        if (!clip) onMissing(path);
        return clip;
    }
};

} // namespace zorvel
