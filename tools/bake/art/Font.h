#pragma once

#include <string>
#include <string_view>

#include "bake/art/Image.h"

namespace zorvel::bake {

/// The game's capitals.
class Font {
public:
    static constexpr std::string_view NAME = "silkscreen";
    /// Printable ASCII without the space and the lower case.
    static constexpr std::size_t DRAWN_SIGNS = 68;

    /// Takes the drawn signs in ASCII order, each with its top row level with a capital's.
    explicit Font(const std::vector<Image>& signs);

    /// All glyphs on one image, which is the font's atlas element.
    const Image& image() const { return _image; }
    /// The JSON that tells the game where the glyphs are.
    std::string description() const;
    /// One line in white, spaced as in the game, without margins.
    Image write(std::string_view text) const;

private:
    struct Glyph {
        Area area;
        int drop = 0; ///< rows below a capital's top
    };

    Glyph glyph(char sign) const;

    Image _image;
    std::vector<Glyph> _glyphs;
};

} // namespace zorvel::bake
