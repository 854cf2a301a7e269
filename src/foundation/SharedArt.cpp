/*
 * Picks a whole-number display scale from the screen's shorter side and puts the game's atlas and
 * font in place.
 */
#include "foundation/SharedArt.h"

#include <stdexcept>

#include "engine/Scene.h"

namespace zorvel {

int displayScaleFor(PixelSize size) {
    return std::clamp(std::min(size.width, size.height) / 160, 1, 6);
}

void loadSharedArt() {
    constexpr float KERNING = -1;
    // The font is tried only once the atlas has loaded, so the single check below covers both
    // failures.
    auto font = atlases().load("Atlases/game") ? Font::load("silkscreen", "Atlases/silkscreen", KERNING) : std::nullopt;
    if (!font) throw std::runtime_error("the game's art is missing or damaged");
    scene().setFont(std::move(*font));
}

} // namespace zorvel
