/*
 * Zooms the tower out while the page is on the stage and back when it leaves, and hands a cut of
 * the screen around the tower to the share manager when the button is pressed.
 */
#include "tower/pages/ZZoomOutPage.h"

#include "device/PXShareManager.h"
#include "engine/Screen.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

/// In pixels, of which the zoomed-out tower has one to the point.
constexpr float PICTURE_WIDTH = 200;

} // namespace

ZZoomOutPage::ZZoomOutPage() {
    ZGame::popAllPages();
    setTouchTarget(false);
    // Its left end is tucked under the screen's edge.
    _shareBtn = addButton({18 - screen().halfWidth, screen().halfHeight - 20}, "dialog_button",
                          &ZZoomOutPage::HandleShareButton);
    _shareBtn->AddLabel("   share!");
}

void ZZoomOutPage::HandleAddedToStage() {
    ZTowerPage::instance->ZoomOut(true);
}

void ZZoomOutPage::HandleRemovedFromStage() {
    ZTowerPage::instance->ZoomOut(false);
}

void ZZoomOutPage::HandleShareButton() {
    const Rect whole = PXShareManager::wholeScreen();
    const float ground = ZHud::marginBottom * screen().displayScale;
    // On a screen 640 pixels wide the cut starts at (640 - 200) / 2 = 220. A tower taller than the
    // room above the ground is cut at the screen's end.
    const Rect tower{(whole.width - PICTURE_WIDTH) / 2, ground, PICTURE_WIDTH,
                     std::min(whole.height - ground, ZTowerPage::instance->pixelHeight())};
    // The button must go before the share starts and comes back only through the callback, which
    // holds the button itself and not the page.
    _shareBtn->setVisible(false);
    PXShareManager::Share("My tower in Loftkin Zorvel is awesome:", tower,
                          [button = _shareBtn] { button->setVisible(true); });
}

} // namespace zorvel
