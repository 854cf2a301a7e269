/*
 * Runs the upgrades menu: a row of tabs over one shop at a time, for lifts, roofs or lobbies. Each
 * shop derives from `Shop`, fills it with items and supplies three things: the installed id, the
 * way to install another, and a preview. `TABS` ties each tab to a function that makes its shop.
 * Changing tabs drops the current shop and builds a new one, so what is shown is read afresh from
 * the player's data.
 */
#include "tower/pages/ZUpgradesMenu.h"

#include <fmt/core.h>

#include "engine/Screen.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZCalendar.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "residents/ZMission.h"
#include "tower/ZTowerPage.h"
#include "tower/pages/Shop.h"

namespace zorvel {
namespace {

constexpr float MOTOR_BAR_Y = 100;
constexpr float LOOK_BAR_Y = 54;
constexpr Vec2 ON_BAR{0, 3.5f};
constexpr Vec2 MOTOR{-30, MOTOR_BAR_Y + ON_BAR.y};
constexpr Vec2 SPEED{14, MOTOR_BAR_Y + ON_BAR.y};
constexpr Vec2 MOTOR_BUTTON{0, SPEED.y - 22};
// The question in `HandleUpgradeButton` spells out this number, so the two must change together.
constexpr float SPEED_STEP = 0.25f;
constexpr float LIFT_PREVIEW_Y = -18;
constexpr float ROOF_PREVIEW_SCALE = 0.5f;

// Adds the motor upgrade to the usual shop. That purchase is handled entirely here, apart from the
// items.
class ZLiftShop : public Shop {
public:
    ZLiftShop() : Shop("elevator", ZPlayer::lifts()) {
        addAt<Sprite>({0, MOTOR_BAR_Y}, "liftbar");
        _motor = addAt<FASprite>(MOTOR, "liftmotor");
        _speedLbl = addAt<ZLabel>(SPEED, "");
        addButton(MOTOR_BUTTON, "dialog_button_long", &ZLiftShop::HandleUpgradeButton)->AddLabel("upgrade motor");
        addAt<Sprite>({0, LOOK_BAR_Y}, "liftbar")->addAt<ZLabel>(ON_BAR, "change look");
        RefreshMotor();

        for (const LiftInfo& lift : ZElevatorData::info) addItem(lift);
        // Must follow the loop, as it chooses what to show from the items already added. The
        // member pointer tells the base class which id of a calendar event concerns lifts.
        open(&CalendarEvent::liftId);
    }

private:
    int installedId() const override { return ZPlayer::liftId(); }
    void install(int id) override { ZTowerPage::instance->SwitchLift(id); }

    Ref<Node> makePreview(int id) const override {
        const auto lift = make<ZElevator>(id);
        lift->setPosition(-lift->bg()->width() / 2, LIFT_PREVIEW_Y);
        return lift;
    }

    void RefreshMotor() {
        // A faster lift gets shorter frames: speed 1 gives 0.2 and speed 1.25 gives 0.175.
        _motor->setFrameTime(0.3f - 0.1f * ZPlayer::liftSpeed());
        _speedLbl->setText(fmt::format("{:.2f} FPS", ZPlayer::liftSpeed()));
    }

    void HandleUpgradeButton() {
        const std::string price = withThousands(ZElevator::UpgradeCost());
        ZDialogQueue::ask("Increase all elevator speeds by 0.25 FPS at a cost of " + price + " bux?", "no,yes", this,
                          [this] {
                              // The cost is read again when the answer comes, and the speed rises
                              // only after a successful payment.
                              if (!ZPlayer::CheckBuxCost(ZElevator::UpgradeCost(), true)) return;
                              ZPlayer::setLiftSpeed(ZPlayer::liftSpeed() + SPEED_STEP);
                              RefreshMotor();
                              PXSoundManager::PlaySound("construction");
                          });
    }

    Ref<FASprite> _motor;
    Ref<ZLabel> _speedLbl;
};

class ZRoofShop : public Shop {
public:
    ZRoofShop() : Shop("roof", ZPlayer::roofs()) {
        // Roofs alone pass a platform; the other shops leave it unset.
        for (const RoofInfo& roof : ZRoofData::info) addItem(roof, roof.platform);
        open(&CalendarEvent::roofId);
    }

private:
    int installedId() const override { return ZPlayer::roofId(); }
    void install(int id) override { ZTowerPage::instance->addRoof(make<ZRoof>(id)); }

    Ref<Node> makePreview(int id) const override {
        const auto roof = make<ZRoof>(id);
        const float base = nameY() + 8;
        // Half size at most, and less if the roof would not fit between its base and the top of
        // the screen. With 60 units free, a roof 200 high is scaled to 0.3, while one 100 high
        // would allow 0.6 and stays at 0.5.
        roof->setScale(std::min(ROOF_PREVIEW_SCALE, (screen().halfHeight - base) / roof->height()));
        // The width is scaled too, or the roof would stand off centre.
        roof->setPosition(-roof->width() * roof->scale() / 2, base);
        return roof;
    }
};

class ZLobbyShop : public Shop {
public:
    ZLobbyShop() : Shop("lobby", ZPlayer::lobbies()) {
        for (const FloorInfo* lobby : ZPlayer::FloorInfosWithType(FloorType::Lobby)) addItem(*lobby);
        open(&CalendarEvent::lobbyId);
    }

private:
    int installedId() const override { return ZPlayer::lobbyId(); }
    void install(int id) override { ZTowerPage::instance->SwapLobby(make<ZFloor>(id)); }

    Ref<Node> makePreview(int id) const override {
        const auto lobby = make<ZFloor>(id);
        lobby->HideShaft();
        lobby->setX(-Storey::FloorWidth / 2 * lobby->scale() - 1);
        return lobby;
    }
};

struct Tab {
    std::string_view element, caption;
    Ref<ZPage> (*makeShop)();
};

// Gives each shop a plain function with the same signature, returning the base type, so that the
// table can hold them all.
template <class T>
Ref<ZPage> makeShop() {
    return make<T>();
}

constexpr Tab TABS[] = {
    {"tab_elevator", "elevator", makeShop<ZLiftShop>},
    {"tab_roof", "roof", makeShop<ZRoofShop>},
    {"tab_lobby", "lobby", makeShop<ZLobbyShop>},
};

} // namespace

// `page` indexes both `TABS` and `_tabs` without a range check: 0 is the lift, 1 the roof and 2
// the lobby.
ZUpgradesMenu::ZUpgradesMenu(int page) {
    ZMission::reportVisit(GameScreen::Upgrades);
    // Side by side at their own widths from the left edge, on the bar along the bottom. On a screen too narrow to
    // keep the row clear of the close button, the row stands on top of that button instead.
    Vec2 corner{-screen().halfWidth, ZHud::marginBottom - screen().halfHeight};
    for (int index = 0; Ref<ZButton> & tab : _tabs) {
        // The closure copies `index` before the caption line below increments it, so each tab
        // opens its own shop.
        tab = addButton(corner, TABS[index].element, [this, index] { showTab(index); });
        tab->setAnchor(anchors::BOTTOM_LEFT);
        tab->AddLabel(TABS[index++].caption);
        corner.x += tab->width();
    }
    // After the loop `corner.x` is the right end of the row. With a half width of 160 and an end
    // at 20, the row is 180 wide.
    const Rect row{-screen().halfWidth, corner.y, corner.x + screen().halfWidth, _tabs[0]->height()};
    if (const Rect close = ZHud::instance->closeArea(); row.overlaps(close)) {
        for (ZButton* tab : _tabs) tab->setY(close.top());
    }
    showTab(page);
}

void ZUpgradesMenu::showTab(int page) {
    for (ZButton* tab : _tabs) tab->setColor(tab == _tabs[std::size_t(page)] ? colors::GREEN : colors::WHITE);
    // There is no shop to remove on the first call, which comes from the constructor.
    if (_curPage) _curPage->removeFromContainer();
    _curPage = TABS[page].makeShop();
    // Goes in as the first child, ahead of the tabs that the constructor has already added.
    addChildAt(_curPage, 0);
}

} // namespace zorvel
