/*
 * Drives two labels as one, giving both the same upper-case text and anchor, with the shadow
 * shifted vertically.
 */
#include "foundation/ZLabel.h"

#include <cmath>

#include "engine/Screen.h"
#include "foundation/Text.h"

namespace zorvel {

ZLabel::ZLabel(std::string_view text, Color mainColor, Color shadowColor, bool shadowDown) {
    setText(text);
    setColor(mainColor);
    shadowLabel->setColor(shadowColor);
    setShadowBelow(shadowDown);
}

ZLabel::ZLabel(std::string_view text, Vec2 anchor, Color mainColor) : ZLabel(text, mainColor) {
    SetAnchor(anchor);
}

void ZLabel::setText(std::string_view text) {
    mainLabel->setText(upperCase(text));
    shadowLabel->setText(mainLabel->text());
}

void ZLabel::shrinkToFit(float width) {
    const float pixels = screen().displayScale;
    // Rounds down to whole device pixels per point: at 3 pixels, a text 130 wide in a width of 100
    // gets floor(2.3) / 3 = 2/3. The floor of one pixel means that a very long text may still
    // stick out.
    setScale(textWidth() <= width ? 1 : std::max(std::floor(pixels * width / textWidth()), 1.0f) / pixels);
}

void ZLabel::SetAnchor(Vec2 anchor) {
    shadowLabel->setAnchor(anchor);
    mainLabel->setAnchor(anchor);
}

} // namespace zorvel
