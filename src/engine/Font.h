#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/Atlas.h"

namespace zorvel {

/// A bitmap font of the printable ASCII signs. All lengths are in points.
class Font {
public:
    struct Glyph {
        TextureArea area;
        float width = 0, height = 0;
        /// From the top of the line to the top of the sign.
        float top = 0;
        /// To the start of the next sign, kerning included.
        float advance = 0;
    };

    /// Reads the description at `path`, whose signs lie in the element `elementName`. `kerning` is added to the
    /// distance between every two signs. None when either is missing.
    static std::optional<Font> load(std::string_view elementName, std::string_view path, float kerning);

    /// Null for a byte that shows nothing. A character outside ASCII shows as one question mark.
    const Glyph* glyph(char byte) const;
    const Element& element() const { return _element; }
    float lineHeight() const { return _lineHeight; }
    /// The blank at each end of a line.
    float margin() const { return _margin; }

    /// The width of the widest line with its margins; 0 for an empty text.
    float width(std::string_view text) const;
    float height(std::string_view text) const;

private:
    static constexpr char FIRST = ' ';
    static constexpr char LAST = '~';

    float lineWidth(std::string_view line) const;

    Element _element;
    std::array<Glyph, LAST - FIRST + 1> _glyphs;
    float _lineHeight = 0;
    float _margin = 0;
};

/// Calls `visit` with each line of the text; an empty text is one empty line.
void forEachLine(std::string_view text, const auto& visit) {
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) visit(text.substr(0, end));
    visit(text);
}

} // namespace zorvel
