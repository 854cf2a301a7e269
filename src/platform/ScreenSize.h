#pragma once

#include <optional>
#include <string_view>

#include "platform/Renderer.h"

namespace zorvel {

/// Reads "540x960". None for any other text, and for a size too small for the game or too large to draw.
std::optional<PixelSize> parseScreenSize(std::string_view text);

/// The largest multiple of 180×320 that fits the display, from 180×320 to 1080×1920.
PixelSize standardScreenSize(PixelSize display);

} // namespace zorvel
