/*
 * Packs the drawn signs of a font side by side on one atlas image and remembers where each lies.
 * From that record it writes the JSON description and sets lines of text. Both go through one
 * lookup, which shows lower case as capitals and gives signs without a glyph an empty area.
 */
#include "bake/art/Font.h"

#include <fmt/core.h>

#include <algorithm>

namespace zorvel::bake {
namespace {

constexpr int LINE_HEIGHT = 9, CAPITAL_TOP = 2, CAPITAL_HEIGHT = 5, MARGIN = 2;
constexpr int SPACE_ADVANCE = 4, GLYPH_GAP = 2, KERNING = -1;
constexpr int LETTERS = 26;

// The bounds start inside out, so a blank image gets a negative size, which `within` turns into a
// width and height of 0.
Area inkedArea(const Image& image) {
    int left = image.w, top = image.h, right = 0, bottom = 0;
    image.area().each([&](int x, int y) {
        if (image.at(x, y).a == 0) return;
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    });
    return Area{left, top, right - left, bottom - top}.within(image.area());
}

int advance(Area glyph) {
    return glyph.w ? glyph.w + GLYPH_GAP : SPACE_ADVANCE;
}

} // namespace

// Starting at 1 with a gap of 2 leaves a clear pixel around each glyph and two between neighbours.
Font::Font(const std::vector<Image>& signs) {
    int width = 1, height = 0;
    for (const auto& sign : signs) {
        const Area ink = inkedArea(sign);
        _glyphs.push_back({{width, 1, ink.w, ink.h}, ink.y});
        width += ink.w + GLYPH_GAP;
        height = std::max(height, ink.h + GLYPH_GAP);
    }
    _image = Image(width, height);
    for (std::size_t i = 0; i < signs.size(); ++i)
        overlay(_image, signs[i].cropped(inkedArea(signs[i])), {_glyphs[i].area.x, _glyphs[i].area.y});
}

Font::Glyph Font::glyph(char sign) const {
    if (sign <= ' ' || sign > '~') return {};
    if (sign >= 'a' && sign <= 'z') return _glyphs[sign - 'a' + 'A' - '!'];
    // The 26 lower case letters are not stored, so '{' is found at 123 - 33 - 26 = 64.
    return _glyphs[sign - '!' - (sign > 'z' ? LETTERS : 0)];
}

std::string Font::description() const {
    std::string json = fmt::format(R"({{"lineHeight":{},"margin":{},"glyphs":{{)", LINE_HEIGHT, MARGIN);
    for (char sign = ' '; sign <= '~'; ++sign) {
        const auto [area, drop] = glyph(sign);
        json += fmt::format("{}\n\"{}\":{{\"x\":{},\"y\":{},\"w\":{},\"h\":{},\"top\":{},\"advance\":{}}}",
                            sign == ' ' ? "" : ",", int(sign), area.x, area.y, area.w, area.h, CAPITAL_TOP + drop,
                            advance(area));
    }
    return json + "\n}}\n";
}

Image Font::write(std::string_view text) const {
    int width = 0, height = CAPITAL_HEIGHT;
    for (const char sign : text) {
        const auto [area, drop] = glyph(sign);
        width += advance(area) + KERNING;
        height = std::max(height, drop + area.h);
    }
    // The last sign's gap and kerning come off again: one glyph 5 wide adds 7 - 1 = 6 and gives a
    // line of 5.
    Image line(std::max(0, width - GLYPH_GAP - KERNING), height);
    int x = 0;
    for (const char sign : text) {
        const auto [area, drop] = glyph(sign);
        overlay(line, _image.cropped(area), {x, drop});
        x += advance(area) + KERNING;
    }
    return line;
}

} // namespace zorvel::bake
