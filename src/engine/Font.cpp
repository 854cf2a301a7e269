/*
 * Loads a font whose signs are pieces of one atlas picture, and measures text with it. Widths come
 * from the table of glyphs that `load` fills, heights from the number of lines.
 */
#include "engine/Font.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Host.h"

namespace zorvel {

std::optional<Font> Font::load(std::string_view elementName, std::string_view path, float kerning) {
    Font font;
    font._element = atlases().get(elementName);
    if (!font._element) return std::nullopt;
    try {
        const auto description = nlohmann::json::parse(host().readResource(std::string(path) + ".json").value_or(""));
        font._lineHeight = description.at("lineHeight");
        font._margin = description.at("margin");
        for (int code = FIRST; code <= LAST; ++code) {
            // Every code from `FIRST` to `LAST` needs an entry under its decimal number, such as
            // "65" for A. A single gap throws, and no font is returned.
            const auto& entry = description.at("glyphs").at(std::to_string(code));
            const float width = entry.at("w"), height = entry.at("h"), advance = entry.at("advance");
            font._glyphs[std::size_t(code - FIRST)] = {
                font._element->piece(entry.at("x"), entry.at("y"), width, height), width, height, entry.at("top"),
                advance + kerning};
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return font;
}

// A character of several UTF-8 bytes becomes one question mark: its lead byte is replaced, and the
// bytes that follow fall outside the table and give null.
const Font::Glyph* Font::glyph(char byte) const {
    constexpr unsigned char UTF8_LEAD = 0xc0;
    if (static_cast<unsigned char>(byte) >= UTF8_LEAD) byte = '?';
    return byte >= FIRST && byte <= LAST ? &_glyphs[std::size_t(byte - FIRST)] : nullptr;
}

float Font::lineWidth(std::string_view line) const {
    float pen = 0;
    float end = 0;
    for (const char byte : line) {
        const Glyph* sign = glyph(byte);
        if (!sign) continue;
        // The last sign counts with its drawn width, not its advance; a sign without width, such
        // as a space, counts with its advance. Two signs of width 6 and advance 7 end at 13, and a
        // margin of 1 on both sides makes 15.
        end = pen + (sign->width > 0 ? sign->width : sign->advance);
        pen += sign->advance;
    }
    return end > 0 ? end + 2 * _margin : 0;
}

float Font::width(std::string_view text) const {
    float widest = 0;
    forEachLine(text, [&](std::string_view line) { widest = std::max(widest, lineWidth(line)); });
    return widest;
}

float Font::height(std::string_view text) const {
    // An empty text is still one line high, and a line break at the end adds a line.
    return float(std::ranges::count(text, '\n') + 1) * _lineHeight;
}

} // namespace zorvel
