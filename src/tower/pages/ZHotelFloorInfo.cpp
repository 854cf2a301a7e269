/*
 * Builds the page of one hotel floor: a line with the room rate and stay length, then a button for
 * each bed. A button is laid out once from the guest it finds, and afterwards only its countdown
 * changes. The page remembers which guest each button was built for, and its update compares that
 * with the floor and refreshes on a difference. Taps therefore act on the floor and leave the rows
 * to that comparison.
 */
#include "tower/pages/ZHotelFloorInfo.h"

#include "foundation/PXSoundManager.h"
#include "foundation/PXUtils.h"
#include "foundation/PriceTag.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"

namespace zorvel {
namespace {

constexpr Vec2 NAME{-43, 10.5f};
constexpr Vec2 CITY{-43, 0.5f};
constexpr float TEXT_WIDTH = 87;
constexpr Vec2 RATE_ICON{-38, -10};
constexpr Vec2 TIME_ICON{4, -10};
constexpr Vec2 AFTER_ICON{3, 0.5f};
constexpr Vec2 INVITATION{0, 0.5f};
constexpr Vec2 BOOKING_PRICE{0, -9.5f};

/// One bed: who is in it and for how long, or what a booking costs.
class ZGuestButton : public ZButton {
public:
    ZGuestButton(ZFloor* floor, int bed) : ZButton("floor_focus_prod_button"), _floor(floor), _bed(bed) {
        const ZHomlet* guest = floor->GuestAtBed(bed);
        addAt<ZLabel>(NAME, guest ? guest->name() : "Empty", anchors::LEFT);
        if (!guest) {
            addAt<ZLabel>(INVITATION, "tap to find guest");
            addAt<PriceTag>(BOOKING_PRICE)->show("bux_single", withThousands(floor->BookGuestBuxCost()) + " find");
            return;
        }
        addAt<ZLabel>(CITY, "from: " + std::string(guest->from()), anchors::LEFT)->shrinkToFit(TEXT_WIDTH);
        addAt<Sprite>(RATE_ICON, "coin");
        addAt<ZLabel>(RATE_ICON + AFTER_ICON, withThousands(floor->roomRate()), anchors::LEFT);
        addAt<Sprite>(TIME_ICON, "floor_focus_clock");
        _stayLeftLbl = addAt<ZLabel>(TIME_ICON + AFTER_ICON, "", anchors::LEFT);
        setUpdates(Updates::OnStage);
        HandleUpdate();
    }

private:
    void HandleUpdate() override {
        // Rounds up to whole seconds: one tick left gives 0 + 1 = 1, and exactly one second left
        // also gives 1, so "done" appears only once the time is up.
        const Ticks left = _floor->CheckoutAtBed(_bed) - utcNow();
        _stayLeftLbl->setText(left > 0 ? PXUtils::secondsToString((left - 1) / TICKS_PER_SECOND + 1) : "done");
    }

    Ref<ZFloor> _floor;
    int _bed;
    Ref<ZLabel> _stayLeftLbl;
};

} // namespace

ZHotelFloorInfo::ZHotelFloorInfo(ZFloor* floor)
    : FloorPage(floor, {.panelHeight = 190,
                        .titleY = 100,
                        .buttonsY = -50,
                        .upgradeOffer = "Upgrade this floor to allow longer stays for",
                        .upgradeNews = "With the longer stay times each guest will pay more coins!"}) {
    // Comes before `refresh`, so the rows are built from the beds as the checkout leaves them.
    floor->Checkout();
    refresh();
    PXSoundManager::PlaySound("checkin");
}

void ZHotelFloorInfo::CreateButtons() {
    const auto rate = make<PriceTag>();
    rate->show("coin", withThousands(_floor->roomRate()) + " " +
                           PXUtils::secondsToString(std::int64_t(_floor->stayLength() * 3600)));
    addDetails(rate);

    for (int bed = 0; bed < ZFloor::HotelRoomSize; ++bed) {
        // Must be recorded with the row it describes, or `Update` would keep finding a difference.
        _shownGuests[std::size_t(bed)] = _floor->GuestAtBed(bed);
        const auto row = make<ZGuestButton>(_floor, bed);
        row->SignalRelease.connect(this, [this, bed] { handleGuestButton(bed); });
        addRow(bed, row);
    }
}

void ZHotelFloorInfo::Update() {
    for (int bed = 0; bed < ZFloor::HotelRoomSize; ++bed) {
        // Compares who is in the bed, not just whether it is taken, so one guest directly
        // replacing another counts as a change.
        if (_shownGuests[std::size_t(bed)] != _floor->GuestAtBed(bed)) refresh();
    }
}

void ZHotelFloorInfo::handleGuestButton(int bed) {
    if (_floor->GuestAtBed(bed)) {
        // A guest whose stay is not over ignores the tap.
        if (_floor->CheckoutAtBed(bed) > utcNow()) return;
        _floor->Checkout();
        PXSoundManager::PlaySound("checkin");
    } else if (ZPlayer::CheckBuxCost(_floor->BookGuestBuxCost(), true)) {
        _floor->AddHomlet(ZHomlet::stranger(), Arrival::Rider, bed);
        // The page stays open while there are beds left to fill, and closes with the last one.
        _floor->HasEmptyBed() ? _floor->Checkout() : ZGame::PopPage();
    }
}

} // namespace zorvel
