/*
 * Draws one product's row and takes it through its cycle: order, wait or rush, collect, sell. The
 * row keeps no state of its own: `HandleUpdate` reads the floor's current order and this tier's
 * stock, and picks the white offer, the orange order or the green sale. The tap handler reads the
 * same values to choose its action, and the changes are made through the floor, so the next update
 * shows their result.
 */
#include "tower/pages/ZProductButton.h"

#include <fmt/core.h>

#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"

namespace zorvel {
namespace {

// The three tints must stay distinct, because `HandleUpdate` also uses the chosen tint to decide
// between the offer and the progress display.
constexpr Color sellingColor = colors::GREEN;
constexpr Color stockingColor{1, 0.5f, 0, 1};
constexpr Color unstockedColor = colors::WHITE;

constexpr Vec2 NAME{-43, 10.5f};
constexpr Vec2 PICTURE{-36, -7};
/// The coins that a unit sells for stand on the name's line, leftwards from this far inside the row's right edge, each
/// over half of the one before.
constexpr float COINS_INSIDE = 5;
/// A name may run up to the coin itself: its picture is clear that far in from either side.
constexpr float COIN_BLANK_EDGE = 2;

constexpr Vec2 COST_ICON{-26, 0};
constexpr Vec2 TIME_ICON{11, 0};
constexpr Vec2 AFTER_ICON{2, 0.5f};
constexpr Vec2 QUANTITY{-29, -9.5f};

// The bar runs from x -18 to 32, which puts its middle at 7, the x of both texts below.
constexpr Rect BAR{-18, 2, 50, 3};
constexpr Vec2 PROGRESS_TEXT{7, -3.5f};
constexpr Vec2 RUSH_TEXT{7, -10.5f};
constexpr float TEXT_WIDTH = 76;

} // namespace

ZProductButton::ZProductButton(ZFloor* floor, int tier)
    : ZButton("floor_focus_prod_button"), _floor(floor), _tier(tier) {
    addAt<Sprite>(PICTURE, floor->info().prodimgs[std::size_t(tier)]);
    const auto name = addAt<ZLabel>(NAME, floor->info().prods[std::size_t(tier)], anchors::LEFT);
    // Starts at the row's right edge, the limit for the name if the tier has no coins to draw.
    float coinsLeft = width() / 2;
    for (int coin = 0; coin < rules::coinsPerUnit(tier); ++coin) {
        const auto sprite = add<Sprite>("coin", anchors::BOTTOM);
        sprite->setPosition(width() / 2 - COINS_INSIDE - sprite->width() * float(coin) / 2,
                            NAME.y + name->textRect().y);
        coinsLeft = sprite->x() - sprite->width() / 2 + COIN_BLANK_EDGE;
    }
    // The name gets the space from its left end to the last coin: a limit of 30 leaves 30 + 43 =
    // 73.
    name->shrinkToFit(coinsLeft - NAME.x);
    addOffer();

    _progress = add<Node>();
    // The first pass makes the black track and the second the bar on top of it. `_bar` ends up
    // pointing at the second, the one that `showProgress` colours and resizes.
    for (int layer = 0; layer < 2; ++layer) {
        _bar = makeRectangle(BAR.width, BAR.height, colors::BLACK, anchors::BOTTOM_LEFT);
        _bar->setPosition(BAR.x, BAR.y);
        _progress->addChild(_bar);
    }
    _progressLbl = _progress->addAt<ZLabel>(PROGRESS_TEXT, "");
    _rush = _progress->addAt<PriceTag>(RUSH_TEXT);

    SignalRelease.connect(this, &ZProductButton::handleStockButton);
    setUpdates(Updates::OnStage);
    // An order that has arrived is collected before the first update, so the row never opens on
    // "TAP TO STOCK!" for it.
    if (isOnOrder() && floor->orderTimeLeft() <= 0) floor->Restock();
    HandleUpdate();
}

// The figures are read once, here; later updates only show or hide the node.
void ZProductButton::addOffer() {
    _offer = add<Node>();
    _offer->addAt<Sprite>(COST_ICON, "coin");
    _offer->addAt<ZLabel>(COST_ICON + AFTER_ICON, withThousands(_floor->CostToStockTier(_tier)), anchors::LEFT);
    _offer->addAt<Sprite>(TIME_ICON, "floor_focus_clock");
    _offer->addAt<ZLabel>(TIME_ICON + AFTER_ICON + Vec2{1, 0},
                          PXUtils::secondsToString(std::int64_t(_floor->RestockMinsForTier(_tier)) * 60),
                          anchors::LEFT);
    const auto quantity =
        _offer->addAt<ZLabel>(QUANTITY, "QTY: " + withThousands(_floor->RestockAmtForTier(_tier)), anchors::LEFT);
    // One dreamer marks tier 0, two mark tiers 0 and 1, whichever workers they are.
    if (_tier < _floor->NumDreamers()) {
        _offer->addAt<ZLabel>(QUANTITY + Vec2{quantity->textWidth() - 2, 0}, "x2", anchors::LEFT, colors::GREEN);
    }
}

void ZProductButton::HandleUpdate() {
    const int stock = _floor->StockForTier(_tier);
    // A running order takes precedence over any stock.
    const Color tint = isOnOrder() ? stockingColor : stock > 0 ? sellingColor : unstockedColor;
    if (tint != color()) setColor(tint);
    _offer->setVisible(tint == unstockedColor);
    _progress->setVisible(!_offer->isVisible());
    _rush->setVisible(isOnOrder());

    if (isOnOrder()) {
        const Ticks left = _floor->orderTimeLeft();
        // With a quarter of the order time left the share is 0.75. An overdue order gives more
        // than 1, which `showProgress` clamps.
        showProgress(colors::YELLOW, 1 - float(left) / float(rules::orderTime(_floor->lvl(), _tier)),
                     "ordering: " + PXUtils::secondsToString(left > 0 ? left / TICKS_PER_SECOND : -1));
        left > 0 ? _rush->show("bux_single", withThousands(_floor->OrderHurryCostBux()) + " rush")
                 : _rush->show("", "TAP TO STOCK!");
    } else if (stock > 0) {
        showProgress(colors::GREEN, float(stock) / float(_floor->deliveryForTier(_tier)),
                     "selling: " + withThousands(stock));
    }
}

void ZProductButton::showProgress(Color color, float share, std::string_view text) {
    _bar->setColor(color);
    _bar->setWidth(BAR.width * std::clamp(share, 0.0f, 1.0f));
    _progressLbl->setText(text);
    _progressLbl->shrinkToFit(TEXT_WIDTH + 4);
}

void ZProductButton::handleStockButton() {
    if (!isOnOrder()) {
        // A product that is still selling ignores the tap.
        if (_floor->StockForTier(_tier) == 0) order();
    } else if (_floor->orderTimeLeft() <= 0) {
        _floor->Restock();
    } else {
        ZDialogQueue::ask("Rush this order at a cost of " + withThousands(_floor->OrderHurryCostBux()) + " bux?",
                          "no,yes", this, &ZProductButton::HandleRushOrderDlg);
    }
}

void ZProductButton::order() {
    // Tier 2 needs the third worker, whose place has index 2, hence the `_tier + 1` in the
    // message.
    if (!_floor->GuestAtBed(_tier)) {
        ZDialogQueue::Dlg(
            fmt::format("You need {} worker{} on this floor to stock this product.", _tier + 1, _tier > 0 ? "s" : ""));
    } else if (_floor->stockingTier() >= 0) {
        ZDialogQueue::Dlg("A floor can only order stock for a single product at a time, sorry!");
    } else {
        // The order begins only if the payment succeeds, but the page closes in either case.
        if (ZPlayer::CheckCoinCost(_floor->CostToStockTier(_tier), true)) _floor->BeginStockingTier(_tier);
        ZGame::PopPage();
    }
}

void ZProductButton::HandleRushOrderDlg() {
    // The order may have ended while the question was open, so everything is tested again. The
    // payment comes last, so that nothing is charged when an earlier test fails.
    if (!isOnOrder() || !ZPlayer::owns(_floor) || !ZPlayer::CheckBuxCost(_floor->OrderHurryCostBux(), true)) return;
    _floor->HurryOrder();
    _floor->Restock();
}

} // namespace zorvel
