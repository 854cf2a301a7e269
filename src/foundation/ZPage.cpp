/*
 * Builds the panels and full-screen shades that pages and dialogs stand on.
 */
#include "foundation/ZPage.h"

#include "engine/Screen.h"

namespace zorvel {

Ref<SlicedSprite> makePanel(float width, float height) {
    return make<SlicedSprite>("dialog_sliced", width, height, Insets{14, 14, 14, 14}, SlicedSprite::Fill::Repeat);
}

Ref<Sprite> makeBackdrop(Color color) {
    return makeRectangle(2 * screen().width, 2 * screen().height, color);
}

Ref<Sprite> makeShade(float opacity) {
    return makeBackdrop(colors::BLACK.withAlpha(opacity));
}

void ZPage::addMenuBackground(bool shadeOnly, float bgheight) {
    addChild(makeShade(0.85f));
    if (shadeOnly) return;
    const auto panel = makePanel(MENU_WIDTH, bgheight);
    // A panel of full height is raised by 10; a shorter one is raised by what it lacks, so a
    // height of 150 gives a y of 60.
    panel->setY(bgheight == MENU_HEIGHT ? 10 : MENU_HEIGHT - bgheight);
    addChild(panel);
}

} // namespace zorvel
