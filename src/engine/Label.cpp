/*
 * Lays out text once, in layOut, and uses that for both measuring and drawing. Positions are in
 * the label's own space with the anchor at the origin, so textRect, inkLines and the quads that
 * draw emits agree. Nothing is cached: a changed text or anchor shows in the next call.
 */
#include "engine/Label.h"

#include <algorithm>
#include <utility>

#include "engine/Scene.h"

namespace zorvel {
namespace {

/// Calls `visit` with each sign that shows, where it stands in the label's own space, and the index of its line.
void layOut(const Font& font, std::string_view text, Vec2 anchor, const auto& visit) {
    // y grows upwards, so this is the text's top edge: at anchor 0.5 and height 40 it starts at 20
    // and falls by one line height a line.
    float top = (1 - anchor.y) * font.height(text);
    int index = 0;
    forEachLine(text, [&](std::string_view line) {
        float pen = font.margin() - anchor.x * font.width(line);
        for (const char byte : line) {
            const Font::Glyph* sign = font.glyph(byte);
            if (!sign) continue;
            // A sign without width, such as a blank, is not visited but still moves the pen.
            if (sign->width > 0)
                visit(*sign, Rect{pen, top - sign->top - sign->height, sign->width, sign->height}, index);
            pen += sign->advance;
        }
        top -= font.lineHeight();
        ++index;
    });
}

} // namespace

Rect Label::textRect() const {
    const Font& font = scene().font();
    return Rect::anchored(anchor(), font.width(_text), font.height(_text));
}

std::vector<Rect> Label::inkLines() const {
    std::vector<Rect> lines;
    int last = -1;
    layOut(scene().font(), _text, anchor(), [&](const Font::Glyph&, const Rect& sign, int line) {
        if (std::exchange(last, line) != line) {
            lines.push_back(sign);
            return;
        }
        Rect& ink = lines.back();
        // Both edges are taken before x and y change, since right() and top() are computed from
        // them.
        const float right = std::max(ink.right(), sign.right()), top = std::max(ink.top(), sign.top());
        ink.x = std::min(ink.x, sign.x);
        ink.y = std::min(ink.y, sign.y);
        ink.width = right - ink.x;
        ink.height = top - ink.y;
    });
    return lines;
}

void Label::draw(QuadBatch& batch, const Placement& placement) const {
    const Font& font = scene().font();
    const Rgba color = tint(placement);
    if (!font.element() || color.a == 0) return;

    batch.use(*font.element()->texture, blend());
    layOut(font, _text, anchor(), [&](const Font::Glyph& sign, const Rect& rect, int) {
        batch.add(placement.transform, rect, sign.area, color);
    });
}

} // namespace zorvel
