/*
 * Lists the visitors waiting in the lobby, a row for each place, with a quick stock button below.
 * `CreateButtons` wipes and redraws that content when the page opens, when a page above it is
 * popped, and after a removal that leaves somebody waiting. A tap on an applicant opens their
 * details, while a tap on a VIP tries to send them into the lift; the small close button on the
 * row removes either. The `ROLES` table supplies both the VIP's texts and the test that can refuse
 * the ride.
 */
#include "tower/pages/ZLobbyFloorInfo.h"

#include <fmt/core.h>

#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "residents/pages/ResidentFacts.h"
#include "residents/pages/ZHomletInfo.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr float PANEL_HEIGHT = 190;
constexpr float TITLE_Y = 98;
constexpr float FIRST_ROW_Y = 66;
constexpr Vec2 QUICK_STOCK{0, -55};

/// From a row's bottom left corner.
constexpr Vec2 FIGURE{9, 2};
constexpr Vec2 ROLE{17, 15.5f};
constexpr Vec2 DETAILS{17, 6.5f};
constexpr float DETAILS_WIDTH = 88;
constexpr Vec2 SKILLS{80, ROLE.y};
constexpr Vec2 HIRE_COST{98, 7};

// The table below is indexed directly with `int(vipType)`, so its entries must follow the order of
// the enum, and a new type needs an entry of its own.
struct Role {
    std::string_view title, service;
    /// What a floor must be like for the VIP to be of use, and what the player is told when none is. Null for any.
    bool (*isOfUse)(const ZFloor*) = nullptr;
    std::string_view refusal;
};

// The type alone is not enough, since a floor still under construction can already be a hotel.
bool isOpenHotel(const ZFloor* floor) {
    return floor->ftype() == FloorType::Hotel && floor->isConstructed();
}

/// By `VIPType`.
constexpr Role ROLES[] = {
    {"none", ""},
    {"applicant", ""},
    {"construction", "-3hr build time", [](const ZFloor* floor) { return !floor->isConstructed(); },
     "You must have a floor under construction to use this VIP."},
    {"Travel Agent", "book hotel floor", [](const ZFloor* floor) { return isOpenHotel(floor) && floor->HasEmptyBed(); },
     "You must have a hotel floor vacancy to use this VIP."},
    {"Delivery", "fully stock floor"},
    {"Housekeeper", "checkout guests", [](const ZFloor* floor) { return isOpenHotel(floor) && !floor->AllBedsEmpty(); },
     "You must have hotel floor guests to use this VIP."},
};

} // namespace

ZLobbyFloorInfo::ZLobbyFloorInfo(ZFloor* floor) : _floor(floor) {
    addMenuBackground(false, PANEL_HEIGHT);
    addAt<ZLabel>({0, TITLE_Y}, floor->name());
    _content = add<Node>();
    clearNotes();
    CreateButtons();
    PXSoundManager::PlaySound("floor_lobby");
}

// Runs on opening and again when the page leaves the stage, so notes raised in between go too.
void ZLobbyFloorInfo::clearNotes() {
    ZNoteMenu::RemoveNote(NoteType::VIPApplicant, _floor);
    ZNoteMenu::RemoveNote(NoteType::VIP, _floor);
}

void ZLobbyFloorInfo::CreateButtons() {
    // Only `_content` is emptied; the background and the title hang on the page itself and survive
    // each redraw.
    _content->removeAllChildren();
    for (int place = 0; place < _floor->slotCount(); ++place) {
        const auto row = _content->add<ZButton>("list_item_lobby");
        row->setAnchor(anchors::BOTTOM_LEFT);
        // Centres the row from its left edge and stacks downwards: with rows 30 high, the places
        // stand at 66, 36 and 6. An empty place keeps its bare row.
        row->setPosition(-row->width() / 2, FIRST_ROW_Y - row->height() * float(place));
        if (ZHomlet* visitor = _floor->GuestAtBed(place)) showVisitor(*row, *visitor);
    }
    if (ZPlayer::inTutorial() || !ZPlayer::QuickStockAvail()) return;

    const auto quickStock = _content->addAt<ZButton>(QUICK_STOCK, "mission_collect");
    quickStock->AddLabel("   quick stock!");
    const auto clerk = ZHomlet::character("artmajor");
    clerk->setPosition(-31, -6);
    quickStock->addChild(clerk);
    quickStock->SignalRelease.connect(this, &ZLobbyFloorInfo::HandleQuickstockButton);
}

void ZLobbyFloorInfo::showVisitor(ZButton& row, ZHomlet& visitor) {
    // The row gets a still copy, and the taps below work on the visitor itself.
    const auto figure = visitor.Clone();
    figure->animate = false;
    figure->setPosition(FIGURE);
    row.addChild(figure);
    const Role& role = ROLES[int(visitor.vipType)];
    row.addAt<ZLabel>(ROLE, role.title, anchors::LEFT);

    const Ref<ZHomlet> who(&visitor);
    if (visitor.vipType == VIPType::Applicant) {
        addSkills(row, SKILLS, visitor);
        // The cost is drawn only next to a short dream job: a text of 4 characters leaves room for
        // it, one of 5 does not.
        const bool roomForCost = addDreamJob(row, DETAILS, DETAILS_WIDTH, visitor)->text().size() <= 4;
        if (roomForCost) addHireCost(row, HIRE_COST, visitor);
        row.SignalRelease.connect([who] { ZGame::PushPage(make<ZHomletInfo>(who)); });
    } else {
        row.addAt<ZLabel>(DETAILS, role.service, anchors::LEFT)->setAlpha(0.6f);
        row.SignalRelease.connect(this, [this, who] { HandleVIPButton(*who); });
    }

    const auto close = row.addAt<ZButton>({row.width(), 0}, "list_item_lobby_close");
    close->setAnchor(anchors::BOTTOM_RIGHT);
    close->SignalRelease.connect(this, [this, who] { HandleDeleteButton(*who); });
}

void ZLobbyFloorInfo::HandleVIPButton(ZHomlet& vip) {
    const Role& role = ROLES[int(vip.vipType)];
    // One suitable floor anywhere in the tower is enough. A housekeeper, for example, needs a
    // finished hotel with at least one bed taken.
    if (role.isOfUse && std::ranges::none_of(ZPlayer::floors(), role.isOfUse)) {
        ZDialogQueue::Dlg(role.refusal);
    } else if (!ZTowerPage::instance->TrySpawnRider(&vip)) {
        ZDialogQueue::Dlg("Please wait until your elevator has come to a complete stop before entering. Thank You!");
    } else {
        // Reached only after the lift has accepted the rider, so a refusal leaves the VIP waiting
        // in the lobby.
        _floor->RemoveHomlet(&vip);
        ZGame::PopPage();
        ZTowerPage::instance->StartElevatorControl();
    }
}

void ZLobbyFloorInfo::HandleDeleteButton(ZHomlet& visitor) {
    const bool applicant = visitor.vipType == VIPType::Applicant;
    // An applicant whose dream floor is not built yet goes without a question; all other visitors
    // need a confirmation.
    if (applicant && ZPlayer::DreamFloorName(visitor.dreamFloorId) == ZPlayer::UNBUILT_FLOOR_NAME) {
        remove(visitor);
        return;
    }
    ZDialogQueue::ask(
        fmt::format("Are you sure you want to remove this {} from the lobby?", applicant ? "Applicant" : "VIP"),
        "cancel,remove", this, [this, who = Ref(&visitor)] { remove(*who); });
}

void ZLobbyFloorInfo::remove(ZHomlet& visitor) {
    _floor->RemoveHomlet(&visitor);
    // With nobody left to show, the page closes instead of redrawing.
    _floor->AllBedsEmpty() ? ZGame::closePage(this) : CreateButtons();
}

void ZLobbyFloorInfo::HandleQuickstockButton() {
    const QuickStockPrice price = ZPlayer::QuickStockCost();
    if (!ZPlayer::QuickStockAvail()) {
        ZDialogQueue::Dlg("There is nothing to quick stock!");
        return;
    }
    ZDialogQueue::ask(price.offer(), "cancel,yes", this, [this, price] {
        // The answer comes later, so ownership and both balances are tested again. Both tests come
        // before either payment: with enough coins but too few bux, nothing is taken. The captured
        // price keeps the charge equal to the offer.
        if (!ZPlayer::owns(_floor) || !ZPlayer::CheckCoinCost(price.coins, false) ||
            !ZPlayer::CheckBuxCost(price.bux, false))
            return;
        ZPlayer::CheckCoinCost(price.coins, true);
        ZPlayer::CheckBuxCost(price.bux, true);
        ZPlayer::QuickStock();
        ZGame::closePage(this);
    });
}

} // namespace zorvel
