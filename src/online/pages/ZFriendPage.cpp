/*
 * Shows another player's tower from its saved floors and animates it on this device. The page
 * makes one storey for each saved floor, then scrolls and updates them in each `Update`. The
 * storeys invent their own customers, at the pace at which stock would sell. A tap does something
 * on a finished casino alone, where it opens the game.
 */
#include "online/pages/ZFriendPage.h"

#include "casino/CasinoPage.h"
#include "foundation/PXSoundManager.h"
#include "game/ListPage.h"
#include "game/ZGame.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr Color TITLE = Color::rgb(255, 246, 222), TITLE_SHADOW = Color::rgb(135, 85, 27);
constexpr Vec2 PLAY_TAB{Storey::FloorWidth, 48};

/// A storey that only looks busy: it has no stock to run out of, and earns nothing.
class ZFriendFloor : public Storey {
public:
    ZFriendFloor(const FloorSave& save, int liftId) : Storey(save, liftId) {
        _statusIcons->setAlpha(0);
        if (ftype() == FloorType::Casino) _frame->addAt<FASprite>(PLAY_TAB, "playtab")->setAnchor(anchors::TOP_RIGHT);
        UpdateFloor(true);
    }

private:
    void tick() override {
        finishConstruction();
        CheckPlayersClub();
        showLevel();
        moveWalkers();
        if (!isBusiness(ftype())) return;
        showStars();
        // The times start at zero, so each tier is due at the first tick. A sale is then dated
        // back to a multiple of its period: with a period of 60 and the clock at 130 it counts as
        // 120, and the next falls due at 180. A long pause brings one sale, not the missed ones.
        for (int tier = 0; Ticks & lastSale : _lastSaleTicks) {
            const Ticks period = rules::salePeriod(tier);
            if (utcNow() >= lastSale + period) {
                lastSale = utcNow() - utcNow() % period;
                if (wantsCustomer()) addCustomer(ZHomlet::stranger(), tier);
            }
            ++tier;
        }
    }

    std::array<Ticks, rules::TIERS> _lastSaleTicks{};
};

} // namespace

ZFriendPage::ZFriendPage(const std::string& name, std::string code, const ZFriend& tower)
    : TowerView(tower.liftId, tower.roofId), Singleton(this), _code(std::move(code)) {
    PXSoundManager::PlaySound("woosh");
    std::vector<Ref<Storey>> storeys;
    for (const FloorSave& floor : tower.floors) storeys.push_back(make<ZFriendFloor>(floor, tower.liftId));
    setStoreys(storeys);

    ZLabel* title = add<TitleBar>(name + "'s tower")->label();
    title->setColor(TITLE);
    title->shadowLabel->setColor(TITLE_SHADOW);
}

void ZFriendPage::Update() {
    scroll();
    updateStoreys();
}

void ZFriendPage::handleTap(Vec2 point) {
    const Storey* storey = storeyAt(point);
    if (!storey || storey->ftype() != FloorType::Casino || !storey->isConstructed()) return;
    // The game keeps its totals on a floor of its own, which goes when it does.
    const auto table = make<ZFloor>(FloorSave{.floorId = storey->floorId(), .level = storey->lvl()});
    if (const auto game = makeCasinoPage(table, false)) ZGame::PushPage(game);
}

} // namespace zorvel
