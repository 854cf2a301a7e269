/*
 * Builds the page of a business floor: each product tier gets a row and a window for its worker.
 * The rows are refreshed on opening and again when a page above is popped, so somebody hired or
 * moved there shows up on return. A casino also gets a game button, which is made once in the
 * constructor and tinted by the page's update according to stock.
 */
#include "tower/pages/ZStockFloorInfo.h"

#include <fmt/core.h>

#include <cmath>

#include "casino/CasinoPage.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "residents/pages/ZHomletInfo.h"
#include "residents/pages/ZHomletList.h"
#include "tower/pages/ZProductButton.h"

namespace zorvel {
namespace {

constexpr Vec2 GAME_BUTTON{0, -74};
constexpr float UNSTAFFED_ALPHA = 0.33f;
/// From the window's bottom left corner.
constexpr Vec2 SKILL{6, 0};
constexpr Vec2 STAR{24.5f, 5};

/// By `FloorType`, from `Food` on.
constexpr std::string_view OPENING_SOUNDS[] = {"floor_food", "floor_retail", "floor_ent", "floor_casino"};

} // namespace

ZStockFloorInfo::ZStockFloorInfo(ZFloor* floor)
    : FloorPage(floor, {.panelHeight = floor->ftype() == FloorType::Casino ? MENU_HEIGHT : 184,
                        .titleY = 102,
                        .buttonsY = -46,
                        .upgradeOffer = "Upgrade this floor to stock more items at a cost of",
                        .upgradeNews =
                            "With the additional stock it can hold it will stay open longer and earn more coins!"}) {
    if (floor->ftype() == FloorType::Casino)
        _gameBtn = addButton(GAME_BUTTON, "playgame", &ZStockFloorInfo::handleGameButton);
    refresh();
    // The floor must be of type `Food` or one of the three that follow: `Food` gives index 0 and
    // the third after it index 3. Any other type would read outside the array.
    PXSoundManager::PlaySound(OPENING_SOUNDS[int(floor->ftype()) - int(FloorType::Food)]);
}

void ZStockFloorInfo::CreateButtons() {
    // Rounds rather than truncates, so a result such as 28.9999 shows as 29.
    addDetails(make<ZLabel>(fmt::format("Stock {}% off", std::lround(_floor->PercentStockDiscount() * 100))));
    bool hiring = false;
    for (int tier = 0; tier < rules::TIERS; ++tier) {
        const auto row = make<ZProductButton>(_floor, tier);
        ZButton* window = addRow(tier, row);
        if (ZHomlet* worker = _floor->GuestAtBed(tier)) {
            showWorker(*window, *worker);
            continue;
        }
        row->setAlpha(UNSTAFFED_ALPHA);
        // `exchange` returns the old value, so only the first tier without a worker offers to
        // hire. With a worker at tier 0 alone, tier 1 says "HIRE" and tier 2 is dimmed and takes
        // no tap.
        if (std::exchange(hiring, true)) {
            window->setAlpha(UNSTAFFED_ALPHA);
        } else {
            window->AddLabel("HIRE", colors::BLACK, false);
            window->SignalRelease.connect(this, [this] { ZGame::PushPage(make<ZHomletList>(_floor)); });
        }
    }
}

void ZStockFloorInfo::showWorker(ZButton& window, ZHomlet& worker) {
    // Children are placed from the window's centre, so its bottom left corner lies half the size
    // away in both directions.
    const Vec2 corner{-window.width() / 2, -window.height() / 2};
    const int skill = worker.SkillForType(_floor->ftype());
    window.addAt<Sprite>(corner, "floor_focus_skill_bg", anchors::BOTTOM_LEFT)->setAlpha(0.7f);
    window.addAt<ZLabel>(corner + SKILL, std::to_string(skill), anchors::BOTTOM, _floor->floorColor());
    // Only a worker whose dream floor is this one gets a star, and the silver picture stands for
    // any skill other than `TOP_SKILL`.
    if (worker.dreamFloorId == _floor->floorId()) {
        window.addAt<Sprite>(corner + STAR, skill == TOP_SKILL ? "big_star" : "big_star_silver")->setScale(0.5f);
    }
    window.SignalRelease.connect([shown = Ref(&worker)] { ZGame::PushPage(make<ZHomletInfo>(shown)); });
}

void ZStockFloorInfo::Update() {
    const Color tint = _floor->stockedTiers() > 0 ? colors::WHITE : colors::GREY;
    // The colour is set only when it differs. A grey button still takes taps, and answers them
    // with a message.
    if (_gameBtn && _gameBtn->color() != tint) _gameBtn->setColor(tint);
}

void ZStockFloorInfo::handleGameButton() {
    if (_floor->stockedTiers() == 0) {
        ZDialogQueue::Dlg("Game is not available while the floor is closed. Stock some products and come back!");
    } else if (const auto game = makeCasinoPage(_floor, false)) {
        ZGame::replacePage(game);
    }
}

} // namespace zorvel
