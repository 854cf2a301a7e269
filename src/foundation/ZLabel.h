#pragma once

#include <string>
#include <string_view>

#include "engine/Label.h"

namespace zorvel {

/// The game's text: upper case, over a shadow one point below or above it. It is centred unless an anchor is set.
class ZLabel : public Node {
public:
    static constexpr Color SHADOW = colors::BLACK.withAlpha(0.25f);

    explicit ZLabel(std::string_view text, Color mainColor = colors::WHITE, Color shadowColor = SHADOW,
                    bool shadowDown = true);
    ZLabel(std::string_view text, Vec2 anchor, Color mainColor = colors::WHITE);

    const Ref<Label> shadowLabel = add<Label>("");
    const Ref<Label> mainLabel = add<Label>("");

    const std::string& text() const { return mainLabel->text(); }
    void setText(std::string_view text);
    Rect textRect() const { return mainLabel->textRect(); }
    float textWidth() const { return textRect().width; }

    /// Scales a text that is wider than that down, in steps that keep its pixels sharp.
    void shrinkToFit(float width);

    /// The shadow keeps its own colour.
    Color color() const { return mainLabel->color(); }
    void setColor(Color color) { mainLabel->setColor(color); }
    void setShadowBelow(bool shadowDown) { shadowLabel->setY(shadowDown ? -1 : 1); }

    float anchorX() const { return mainLabel->anchorX(); }
    float anchorY() const { return mainLabel->anchorY(); }
    void SetAnchor(Vec2 anchor);
    void setAnchorX(float anchor) { SetAnchor({anchor, anchorY()}); }
    void setAnchorY(float anchor) { SetAnchor({anchorX(), anchor}); }
};

} // namespace zorvel
