#pragma once

#include "platform/Renderer.h"

namespace zorvel {

/// Pixels to a point: as many as leave the screen at least 160 points across, from 1 to 6.
int displayScaleFor(PixelSize size);

/// Loads the main atlas and the font into the scene. Throws `std::runtime_error` when they are missing.
void loadSharedArt();

} // namespace zorvel
