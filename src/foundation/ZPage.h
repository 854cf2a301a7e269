#pragma once

#include "engine/SlicedSprite.h"
#include "foundation/ZButton.h"

namespace zorvel {

/// The framed panel that dialogs and menu pages stand on.
Ref<SlicedSprite> makePanel(float width, float height);
/// Each covers the whole screen, even when its container is moved by half a screen. The shade is black.
Ref<Sprite> makeBackdrop(Color color);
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

    /// Adds a button whose release runs `handler`: a member function of this page, or any callable.
    template <class Handler>
    Ref<ZButton> addButton(Vec2 position, std::string_view element, Handler handler) {
        auto button = addAt<ZButton>(position, element);
        button->SignalRelease.connect(asOwnerOf(handler), handler);
        return button;
    }

private:
    template <class Page, class Function>
    Page* asOwnerOf(Function Page::*) {
        return static_cast<Page*>(this);
    }
    ZPage* asOwnerOf(const auto&) { return this; }
};

} // namespace zorvel
