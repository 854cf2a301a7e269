#pragma once

#include "engine/SlicedSprite.h"

namespace zorvel {

/// The framed panel that dialogs and menu pages stand on.
Ref<SlicedSprite> makePanel(float width, float height);
/// Black over the whole screen, even when its container is moved by half a screen.
Ref<Sprite> makeShade(float opacity);

/// A full-screen page. Unless it overrides `HandleSingleTouchBegan`, it takes every touch that reaches it.
class ZPage : public Node {
public:
    ZPage() { setTouchTarget(true); }

    /// The page has been pushed and is on the stage.
    virtual void Start() {}
    /// Every frame while it is the top page.
    virtual void Update() {}
    /// Another page is about to cover it.
    virtual void Pushed() {}
    /// The page that covered it has gone.
    virtual void Popped() {}
    /// It is about to be popped.
    virtual void RemovedFromStack() {}
    /// True when the player's tower must not show behind it.
    virtual bool hidesTower() const { return false; }

protected:
    static constexpr float MENU_WIDTH = 140;
    static constexpr float MENU_HEIGHT = 210;

    /// Adds the dark shade and, unless `shadeOnly`, a panel of that height. Call it before adding anything else.
    void addMenuBackground(bool shadeOnly, float bgheight = MENU_HEIGHT);
};

} // namespace zorvel
