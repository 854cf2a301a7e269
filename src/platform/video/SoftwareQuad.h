#pragma once

#include <SDL_render.h>

#include "platform/Renderer.h"

namespace zorvel {

/// Draws a quad with SDL's software renderer as a graphics card would. Given the quad as geometry, that renderer takes
/// every rectangle for an unturned, unmirrored one and rounds its position down.
void drawSoftwareQuad(SDL_Renderer* device, SDL_Texture* texture, const Quad& quad);

} // namespace zorvel
