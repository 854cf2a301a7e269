/*
 * Shows the items of one kind one at a time, lets the player browse them, and buys or installs the
 * one on view. A derived shop supplies the items, the preview, the installed id and the act of
 * installing. `_index` picks the current item, and every change of it or of what is installed ends
 * in `refresh`, which sets the preview, name, price and time left. Purchases are recorded in a
 * list that belongs to the caller.
 */
#include "tower/pages/Shop.h"

#include <fmt/core.h>

#include <cmath>

#include "device/AppUtil.h"
#include "engine/Screen.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZCalendar.h"
#include "game/ZPlayer.h"

namespace zorvel {
namespace {

constexpr float NAME_ABOVE_ARROWS = 24;
constexpr float NAME_PLATE_HEIGHT = 11;
constexpr float BUY_BELOW_NAME = 17;
constexpr float TIME_LEFT_BELOW_BUY = 18;
constexpr unsigned BLINK_FRAMES = 120;

float arrowsY() {
    return std::round(-screen().halfHeight / 2);
}

/// Until the season's last day is over.
std::string timeLeft(const CalendarEvent& season) {
    // Midnight at the start of the last day plus one day, so the last day counts in full. If it is
    // 5 March, the time runs out as 6 March begins.
    const Ticks end = ticksOf({dateOf(localNow()).year, season.last.month, season.last.day}) + TICKS_PER_DAY;
    return PXUtils::secondsToString((end - localNow()) / TICKS_PER_SECOND) + " left!";
}

/// None for an item without a price, which cannot be bought.
std::string_view priceIcon(int buxcost, int chipcost) {
    return buxcost > 0 ? "bux_single" : chipcost > 0 ? "chip" : "";
}

} // namespace

float Shop::nameY() {
    return arrowsY() + NAME_ABOVE_ARROWS;
}

// `owned` is kept by reference and purchases are added to it, so the list must outlive the page.
Shop::Shop(std::string_view noun, std::vector<int>& owned) : _noun(noun), _owned(owned) {
    addMenuBackground(true);
    _preview = add<Node>();
    for (const int direction : {-1, 1}) {
        const auto arrow = addButton({}, "arrow_button", [this, direction] { browse(direction); });
        arrow->setPosition(float(direction) * (screen().halfWidth - arrow->width()), arrowsY());
        // The left arrow is the right one mirrored, by a scale of -1.
        arrow->setScaleX(float(direction));
    }
    // One lift stands on a column that runs down behind its name.
    const auto plate = makeRectangle(screen().width, NAME_PLATE_HEIGHT, colors::BLACK.withAlpha(0.8f));
    plate->setY(nameY());
    addChild(plate);
    _nameLbl = addAt<ZLabel>({0, nameY()}, "");

    const Vec2 buyPlace{0, nameY() - BUY_BELOW_NAME};
    // Shares its place with the buy button; `refresh` shows one of the two.
    _installedLbl = addAt<ZLabel>(buyPlace, "installed");
    _buyBtn = addButton(buyPlace, "dialog_button", &Shop::HandlePurchaseButton);
    _price = _buyBtn->add<PriceTag>();
    _leftLbl = addAt<ZLabel>(buyPlace - Vec2{0, TIME_LEFT_BELOW_BUY}, "", colors::GREEN, colors::CLEAR);
}

// Starts at the season's item, or at the installed one outside a season. The member pointer tells
// which of the event's ids fits this kind of shop. An id that is not found leads to the first
// item, so `_items` must be filled beforehand.
void Shop::open(int CalendarEvent::*seasonalId) {
    const CalendarEvent* season = ZCalendar::CurrentEvent();
    const auto first = std::ranges::find(_items, season ? season->*seasonalId : installedId(), &Item::id);
    _index = first == _items.end() ? 0 : std::size_t(first - _items.begin());
    refresh();
}

bool Shop::owns(const Item& candidate) const {
    return std::ranges::count(_owned, candidate.id) > 0;
}

// Free to install, whether owned or not: a VIP gets everything that has no price in chips.
bool Shop::isFree(const Item& candidate) const {
    return owns(candidate) || (ZPlayer::vip() && candidate.chipcost == 0);
}

// What is owned stays on offer out of season and on any platform. Being a VIP lifts the limit to
// the season but not the one to the platform.
bool Shop::isOffered(const Item& candidate) const {
    if (owns(candidate)) return true;
    if (candidate.platform && candidate.platform != lowerCase(AppUtil::PLATFORM_NAME)) return false;
    return !candidate.holiday || ZPlayer::vip() || candidate.holiday == ZCalendar::currentEventName();
}

void Shop::refresh() {
    _preview->removeAllChildren();
    _preview->addChild(makePreview(item().id));
    _nameLbl->setText(item().name);
    _buyBtn->setVisible(item().id != installedId());
    _installedLbl->setVisible(!_buyBtn->isVisible());

    if (isFree(item())) {
        _price->show("", "SWITCH");
    } else {
        // The sum gives the one price that is set: 0 bux and 30 chips show 30 with the chip icon.
        _price->show(priceIcon(item().buxcost, item().chipcost), withThousands(item().buxcost + item().chipcost));
    }
    const CalendarEvent* season = ZCalendar::CurrentEvent();
    _leftLbl->setText(season && item().holiday == season->name && !isFree(item()) ? timeLeft(*season) : "");
}

void Shop::Update() {
    // Of 120 frames, 61 are dimmed and 59 are at full strength.
    _leftLbl->setAlpha(_tick++ % BLINK_FRAMES <= BLINK_FRAMES / 2 ? 0.75f : 1);
}

void Shop::browse(int direction) {
    do {
        // The size is added first so that a step back from 0 wraps round: with 5 items, (0 + 5 -
        // 1) % 5 = 4. At least one item must be on offer for the loop to end.
        _index = (_index + _items.size() + std::size_t(direction)) % _items.size();
    } while (!isOffered(item()));
    refresh();
}

void Shop::HandlePurchaseButton() {
    if (isFree(item())) {
        installShown();
        return;
    }
    // An item with no price that is not free either cannot be had, so no question is asked.
    if (item().buxcost <= 0 && item().chipcost <= 0) return;
    const bool inBux = item().buxcost > 0;
    const std::string question = fmt::format("Buy the \"{}\" {} for your tower for {} {}?", _nameLbl->text(), _noun,
                                             withThousands(item().buxcost + item().chipcost), inBux ? "bux" : "chips");
    ZDialogQueue::ask(question, "cancel,buy", this, [this, inBux] {
        if (!(inBux ? ZPlayer::CheckBuxCost(item().buxcost, true) : ZPlayer::CheckChipCost(item().chipcost, true)))
            return;
        // Recorded after the payment has gone through, and before the refresh, which then finds
        // the item owned.
        _owned.push_back(item().id);
        installShown();
    });
}

void Shop::installShown() {
    // Comes before `refresh`, which compares the item with the installed id to choose between the
    // label and the button.
    install(item().id);
    PXSoundManager::PlaySound("construction");
    refresh();
}

} // namespace zorvel
