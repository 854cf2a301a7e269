/*
 * Turns one touch into a press followed by a release inside or outside, tinting the picture
 * meanwhile. A touch has to begin on the picture itself; from then on the larger area of
 * `isWithinReach` decides. Lifting and cancelling both end in `release`, which restores the tint
 * before it raises a signal, so a listener can still change the colour.
 */
#include "foundation/ZButton.h"

#include "foundation/PXSoundManager.h"

namespace zorvel {
namespace {

constexpr Color DOWN_COLOR = colors::GREY;

} // namespace

ZButton::ZButton(std::string_view upElementName, std::string_view soundName)
    : _bg(add<FASprite>(upElementName)), _soundName(soundName) {
    setTouchTarget(true);
}

void ZButton::setColor(Color color) {
    _upColor = color;
    _bg->setColor(color);
}

void ZButton::setAnchor(Vec2 anchor) {
    setAnchorX(anchor.x);
    setAnchorY(anchor.y);
}

void ZButton::setAnchorX(float anchor) {
    _bg->setAnchorX(anchor);
    // The label is a child of the button and not of the picture, so it must be moved along when
    // the anchor shifts the picture.
    if (_label) _label->setX(centre().x);
}

void ZButton::setAnchorY(float anchor) {
    _bg->setAnchorY(anchor);
    if (_label) _label->setY(centre().y);
}

ZLabel* ZButton::AddLabel(std::string_view text, Color color, bool shadow) {
    if (_label) _label->removeFromContainer();
    _label = addAt<ZLabel>(centre(), text, color, shadow ? ZLabel::SHADOW : colors::CLEAR, false);
    _label->shrinkToFit(width());
    return _label;
}

bool ZButton::isWithinReach(const Touch& touch) const {
    // The touch is converted to the picture's own space, and the margin is added there.
    return _bg->textureRect().grown(expansionAmount).contains(_bg->globalToLocal(touch.position));
}

bool ZButton::HandleSingleTouchBegan(const Touch& touch) {
    if (!isVisible() || !_bg->contains(touch.position)) return false;
    _bg->setColor(DOWN_COLOR);
    if (!_soundName.empty()) PXSoundManager::PlaySound(_soundName);
    SignalPress(this);
    return true;
}

void ZButton::HandleSingleTouchMoved(const Touch& touch) {
    // Sliding out and back changes only the tint; no signal is raised until the touch ends.
    if (isVisible()) _bg->setColor(isWithinReach(touch) ? DOWN_COLOR : _upColor);
}

void ZButton::HandleSingleTouchEnded(const Touch& touch) {
    release(isWithinReach(touch));
}

void ZButton::HandleSingleTouchCanceled(const Touch&) {
    release(false);
}

void ZButton::release(bool inside) {
    _bg->setColor(_upColor);
    // A button hidden during the press gets its tint back but reports no release.
    if (isVisible()) (inside ? SignalRelease : SignalReleaseOutside)(this);
}

} // namespace zorvel
