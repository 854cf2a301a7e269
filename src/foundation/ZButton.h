#pragma once

#include <string>
#include <string_view>

#include "engine/Signal.h"
#include "foundation/FASprite.h"
#include "foundation/ZLabel.h"

namespace zorvel {

/// A picture that can be pressed, with an optional label. Hiding the button itself switches it off; hiding one of its
/// containers does not.
class ZButton : public Node {
public:
    static constexpr std::string_view CLICK = "menuClick";
    static constexpr std::string_view SILENT = "";

    /// The sound plays when a press begins.
    explicit ZButton(std::string_view upElementName, std::string_view soundName = CLICK);

    Signal<ZButton*> SignalPress;
    Signal<ZButton*> SignalRelease;
    /// The finger lifted too far away, or the touch was cancelled.
    Signal<ZButton*> SignalReleaseOutside;
    /// How far, in points, a finger may slide off the picture and still press it.
    float expansionAmount = 10;

    FASprite* sprite() const { return _bg; }
    /// Null until `AddLabel`.
    ZLabel* label() const { return _label; }
    float width() const { return _bg->width(); }
    float height() const { return _bg->height(); }

    /// The picture's tint at rest.
    Color color() const { return _upColor; }
    void setColor(Color color);

    float anchorX() const { return _bg->anchorX(); }
    float anchorY() const { return _bg->anchorY(); }
    void setAnchor(Vec2 anchor);
    void setAnchorX(float anchor);
    void setAnchorY(float anchor);

    /// Replaces the label with one centred on the picture, its shadow above it.
    ZLabel* AddLabel(std::string_view text, Color color = colors::WHITE, bool shadow = true);
    /// Raises `SignalRelease`, without tint or sound, even when hidden.
    void simulateTap() { SignalRelease(this); }

protected:
    bool HandleSingleTouchBegan(const Touch& touch) override;
    void HandleSingleTouchMoved(const Touch& touch) override;
    void HandleSingleTouchEnded(const Touch& touch) override;
    void HandleSingleTouchCanceled(const Touch& touch) override;

private:
    Vec2 centre() const { return Rect::anchored(_bg->anchor(), width(), height()).centre(); }
    bool isWithinReach(const Touch& touch) const;
    void release(bool inside);

    Ref<FASprite> _bg;
    Ref<ZLabel> _label;
    std::string _soundName;
    Color _upColor = colors::WHITE;
};

} // namespace zorvel
