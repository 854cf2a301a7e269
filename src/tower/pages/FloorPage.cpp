/*
 * Lays out the page of a single floor and sells its upgrades. The title and the two buttons are
 * built once, while all that depends on the floor's state sits in `_content`, which `refresh`
 * empties and fills again through the derived page's `CreateButtons`. An upgrade goes from the
 * button to a question, then to payment, and ends in a refresh, so the page shows the new level.
 */
#include "tower/pages/FloorPage.h"

#include <fmt/core.h>

#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr float LINE_HEIGHT = 8;
constexpr float FIRST_ROW_BELOW_TITLE = 42;
constexpr float ROW_X = 16, WINDOW_X = -46;
constexpr Vec2 FIGURE_IN_WINDOW{1, -10};
constexpr float MOVE_X = -32, UPGRADE_X = 30;

} // namespace

FloorPage::FloorPage(ZFloor* floor, const Style& style) : _floor(floor), _style(style) {
    addMenuBackground(false, style.panelHeight);
    addAt<ZLabel>({0, style.titleY}, floor->name(), ZFloor::TypeColor(floor->ftype()));
    _content = add<Node>();
    addButton({MOVE_X, style.buttonsY}, "button_move", [this] { ZTowerPage::instance->StartMovingFloor(_floor); });
    addButton({UPGRADE_X, style.buttonsY}, "button_upgrade", &FloorPage::handleUpgradeButton);
}

// Calls a virtual method, which cannot reach the derived class while the base is still being
// constructed; that is why the derived constructor has to make the first call.
void FloorPage::refresh() {
    _content->removeAllChildren();
    _content->addAt<ZLabel>({0, _style.titleY - LINE_HEIGHT}, "Level " + std::to_string(_floor->lvl()));
    CreateButtons();
}

void FloorPage::addDetails(Node* line) {
    line->setY(_style.titleY - 2 * LINE_HEIGHT);
    _content->addChild(line);
}

ZButton* FloorPage::addRow(int slot, ZButton* row) {
    // Rows go downwards with a gap of 1. At a height of 20, slot 2 lies 2 * 21 = 42 below slot 0.
    row->setPosition(ROW_X, _style.titleY - FIRST_ROW_BELOW_TITLE - (row->height() + 1) * float(slot));
    _content->addChild(row);
    const auto window = _content->addAt<ZButton>({WINDOW_X, row->y()}, "pip_window");
    if (const ZHomlet* resident = _floor->GuestAtBed(slot)) {
        // A copy goes into the window, so the resident itself stays on its floor.
        const auto figure = resident->Clone();
        figure->setPosition(FIGURE_IN_WINDOW);
        window->addChild(figure);
    }
    return window;
}

void FloorPage::handleUpgradeButton() {
    if (_floor->lvl() >= ZFloor::MAX_LEVEL) {
        ZDialogQueue::Dlg("You've reached the maximum level for this floor!");
        return;
    }
    ZDialogQueue::ask(fmt::format("{} {} bux?", _style.upgradeOffer, withThousands(_floor->FloorUpgradeCost())),
                      "no,yes", this, &FloorPage::HandleUpgradeDlg);
}

void FloorPage::HandleUpgradeDlg() {
    // The floor may have left the tower while the question was open. The cost is read again here,
    // and must be read before the upgrade changes the level.
    if (!ZPlayer::owns(_floor) || !ZPlayer::CheckBuxCost(_floor->FloorUpgradeCost(), true)) return;
    _floor->UpgradeFloor();
    PXSoundManager::PlaySound("construction");
    // Both the page and the message below take the level after the upgrade, so they agree.
    refresh();
    ZDialogQueue::addDialog(ZDialog::create(
        fmt::format("Your improved LEVEL {} {} is ready to go! {}", _floor->lvl(), _floor->name(), _style.upgradeNews),
        "continue", false, ZParticleEffect::Confetti));
}

} // namespace zorvel
