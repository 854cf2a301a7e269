// The player's save, settings and money.
#include "game/ZPlayer.h"

#include <fmt/core.h>

#include "device/AppUtil.h"
#include "device/PXAnalyticsManager.h"
#include "feed/ZCHPost.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "residents/ZMission.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

/// Two of these can be added or subtracted without overflow.
constexpr std::int64_t MOST_MONEY = 4'000'000'000'000'000'000;

// Without a charge this only tests the balance, and no sound plays. A balance of 30 against a cost
// of 50 reports that 20 more are needed. A negative cost is refused as well, since subtracting it
// would raise the balance.
bool checkCost(std::int64_t& balance, std::int64_t cost, bool charge, std::string_view unit, std::string_view sound) {
    if (cost < 0 || balance < cost) {
        ZDialogQueue::Dlg(fmt::format("You need {} more {} for that.", withThousands(cost - balance), unit));
        return false;
    }
    if (charge) {
        balance -= cost;
        PXSoundManager::PlaySound(sound);
    }
    return true;
}

/// "1 floor", "2 floors".
std::string counted(std::int64_t count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count > 1 ? "s" : "");
}

} // namespace

ZPlayer::ZPlayer() : Singleton(this) {}
// Defined here because the header only declares ZFloor, ZMission and ZCHPost, and destroying the
// references to them needs the full types.
ZPlayer::~ZPlayer() = default;

// The order matters: the values go in first, since the rest is built on top of them. The old
// mission is dropped before the old floors, and the saved one is restored only when the new tower
// stands.
std::int64_t ZPlayer::load(const PlayerSave& save) {
    PlayerValues& v = values() = save.values;
    // Adding 0 leaves a normal balance alone but pulls one that is out of bounds back within them.
    for (std::int64_t* balance : {&v.coins, &v.bux, &v.chips, &v.winnings}) add(*balance, 0);
    if (v.installTime == 0) v.installTime = utcNow() / TICKS_PER_SECOND;
    applySoundSettings();

    // Taken after the balances are bounded and before the floors are made, so the difference at
    // the end covers the rebuilding alone and not the clamping.
    const std::int64_t coinsBefore = coins();
    instance->_mission = nullptr;
    floors().clear();
    for (const FloorSave& floor : save.floors) floors().push_back(make<ZFloor>(floor));
    restoreMission(save.mission);

    posts().clear();
    for (const PostSave& post : save.posts) posts().push_back(make<ZCHPost>(post));
    return coins() - coinsBefore;
}

PlayerSave ZPlayer::toSave() {
    PlayerSave save{.version = std::string(AppUtil::VersionString()), .values = values(), .floors = {}};
    for (const ZFloor* floor : floors()) save.floors.push_back(floor->toSave());
    if (mission()) save.mission = mission()->toSave();
    for (const ZCHPost* post : posts()) save.posts.push_back(post->toSave());
    return save;
}

void ZPlayer::setSoundEnabled(bool on) {
    values().soundEnabled = on;
    PXSoundManager::setSFXMuted(!on);
}

void ZPlayer::setMusicEnabled(bool on) {
    values().musicEnabled = on;
    PXSoundManager::setMusicMuted(!on);
}

// Passes the stored flags through their setters, because load copies the values as a block and the
// sound manager hears of a flag only from its setter.
void ZPlayer::applySoundSettings() {
    setMusicEnabled(musicEnabled());
    setSoundEnabled(soundEnabled());
}

void ZPlayer::add(std::int64_t& balance, std::int64_t amount) {
    // Both parts are clamped before the sum, so it reaches 8e18 at most and fits in 64 bits. The
    // result is clamped again, so 3e18 plus 3e18 ends at 4e18.
    const auto bounded = [](std::int64_t value) { return std::clamp(value, -MOST_MONEY, MOST_MONEY); };
    balance = bounded(bounded(balance) + bounded(amount));
}

bool ZPlayer::CheckCoinCost(std::int64_t cost, bool charge) {
    return checkCost(values().coins, cost, charge, "coins", "coins");
}

bool ZPlayer::CheckBuxCost(std::int64_t cost, bool charge) {
    if (!checkCost(values().bux, cost, charge, "bux", "bux")) return false;
    if (charge) ZGame::saveAtEndOfFrame();
    return true;
}

bool ZPlayer::CheckChipCost(std::int64_t cost, bool charge) {
    return checkCost(values().chips, cost, charge, "chips", "chip");
}

// Two guests, one floor, 500 coins and 3 bux read as "Checkout 2 guests and fully stock 1 floor at
// a cost of 500 coins and 3 bux?". Without a price the sentence would lack its end, so
// QuickStockAvail is the test to make first.
std::string QuickStockPrice::offer() const {
    std::vector<std::string> work, price;
    if (checkouts > 0) work.push_back("Checkout " + counted(checkouts, "guest"));
    if (floors > 0) work.push_back("fully stock " + counted(floors, "floor"));
    if (coins > 0) price.push_back(withThousands(coins) + " coins");
    if (bux > 0) price.push_back(withThousands(bux) + " bux");
    return fmt::format("Tired of stocking floors by hand?\n\n{} at a cost of {}?", join(work, " and "),
                       join(price, " and "));
}

QuickStockPrice ZPlayer::QuickStockCost() {
    QuickStockPrice price;
    for (const ZFloor* floor : floors()) {
        if (!floor->isOpenToVisitors()) continue;
        if (floor->ftype() == FloorType::Hotel) {
            price.checkouts += floor->CheckoutCount();
            price.bux += floor->CheckoutCount();
            continue;
        }
        bool needsFilling = false;
        // Each resident stands for one tier. With tier 0 stocked, tier 1 on order and tier 2
        // empty, the price is the rush for tier 1 plus the coins and the rush for tier 2, and the
        // floor counts once.
        for (int tier = 0; tier < floor->residentCount(); ++tier) {
            if (floor->StockForTier(tier) > 0) continue;
            needsFilling = true;
            // An order that runs has been paid for, and needs only its rush.
            const bool ordered = tier == floor->stockingTier();
            price.coins += ordered ? 0 : floor->CostToStockTier(tier);
            price.bux += ordered ? floor->OrderHurryCostBux() : floor->OrderHurryCostBuxForTier(tier);
        }
        price.floors += needsFilling;
    }
    return price;
}

bool ZPlayer::QuickStockAvail() {
    const QuickStockPrice price = QuickStockCost();
    return price.coins > 0 || price.bux > 0;
}

// QuickStockCost has to be asked before this runs, since tiers that have been filled no longer add
// to the price.
void ZPlayer::QuickStock() {
    std::int64_t qsCoins = 0, qsChips = 0, qsFStocks = 0;
    for (ZFloor* floor : floors()) {
        if (!floor->isOpenToVisitors()) continue;
        if (floor->ftype() == FloorType::Hotel) {
            floor->Checkout();
            continue;
        }
        // A floor with a note is restocked first, and its bonus, if it returns one, joins a
        // running total, so the player sees one dialog for the whole tower.
        if (const auto bonus = floor->note() ? floor->Restock(true) : std::nullopt) {
            qsCoins += bonus->coins;
            qsChips += bonus->chips;
            ++qsFStocks;
        }
        floor->QuickStock();
    }

    if (qsCoins > 0) {
        const auto summary = ZDialog::create(
            fmt::format("\n\nYou've earned a bonus of {} coins{} for fully stocking {}!", withThousands(qsCoins),
                        qsChips > 0 ? " and " + counted(qsChips, "chip") : "", counted(qsFStocks, "floor")),
            "continue", false, ZParticleEffect::CoinRain);
        if (qsChips > 0) summary->AddIcon(make<Sprite>("chipcost"));
        ZDialogQueue::addDialog(summary);
    }
    ZGame::SaveToDisk();
    PXAnalyticsManager::LogEvent("QuickStock");
}

} // namespace zorvel
