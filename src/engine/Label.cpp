#include "engine/Label.h"

#include "engine/Scene.h"

namespace zorvel {

Rect Label::textRect() const {
    const Font& font = scene().font();
    return Rect::anchored(anchor(), font.width(_text), font.height(_text));
}

void Label::draw(QuadBatch& batch, const Placement& placement) const {
    const Font& font = scene().font();
    const Rgba color = tint(placement);
    if (!font.element() || color.a == 0) return;

    batch.use(*font.element()->texture, blend());
    float top = (1 - anchorY()) * font.height(_text);
    forEachLine(_text, [&](std::string_view line) {
        float pen = font.margin() - anchorX() * font.width(line);
        for (const char byte : line) {
            const Font::Glyph* sign = font.glyph(byte);
            if (!sign) continue;
            const Rect rect{pen, top - sign->top - sign->height, sign->width, sign->height};
            if (sign->width > 0) batch.add(placement.transform, rect, sign->area, color);
            pen += sign->advance;
        }
        top -= font.lineHeight();
    });
}

} // namespace zorvel
