// A business's orders, deliveries and sales.
#include "device/PXAnalyticsManager.h"
#include "engine/Random.h"
#include "feed/ZCHPost.h"
#include "foundation/PXSoundManager.h"
#include "game/ZPlayer.h"
#include "residents/ZMission.h"
#include "tower/CustomerPool.h"
#include "tower/ZFloor.h"

namespace zorvel {

int ZFloor::stockedTiers() const {
    return int(std::ranges::count_if(_tiers, [](const auto& tier) { return tier.stock > 0; }));
}

Ticks ZFloor::orderTimeLeft() const {
    return _stockingTier < 0 ? 0 : _stockingStartTime + rules::orderTime(_level, _stockingTier) - utcNow();
}

float ZFloor::PercentStockDiscount() const {
    float discount = 0;
    for (const ZHomlet* worker : _residents) {
        if (worker) discount += float(worker->SkillForType(ftype())) / 100;
    }
    return discount;
}

void ZFloor::sell() {
    const Ticks now = utcNow();
    for (int index = 0; index < rules::TIERS; ++index) {
        auto& [stock, lastSale] = _tiers[std::size_t(index)];
        const Ticks period = rules::salePeriod(index);
        if (stock == 0 || now < lastSale + period) continue;

        const std::int64_t sold = std::min<std::int64_t>(stock, (now - lastSale) / period);
        // Moves to the last whole multiple of the period rather than to now, so that a period
        // partly gone still counts: with a period of 10, a last sale at 100 and now at 137, three
        // units go and 130 is stored.
        lastSale = now - now % period;
        stock -= int(sold);
        ZPlayer::addCoins(sold * rules::coinsPerUnit(index));

        // The coins are already paid, so customers are only for show: at most one for each tier
        // and update, and none on a floor without a container.
        if (!container() || !wantsCustomer()) continue;
        if (ZHomlet* customer = CustomerPool::GetCustomer()) addCustomer(customer, index);
    }
}

void ZFloor::BeginStockingTier(int tier) {
    _stockingTier = tier;
    _stockingStartTime = utcNow();
    UpdateFloor(true);
}

void ZFloor::HurryOrder() {
    // Shifts the start so that the time left is exactly 0: for an order of 60 begun at 100,
    // hurrying at 120 moves the start to 60. The delivery itself is left to Restock.
    _stockingStartTime -= orderTimeLeft();
}

void ZFloor::deliver(int tier) {
    // Replaces what was left instead of adding to it. The sale clock starts now, or sell would
    // count the time that the tier stood empty as sales.
    _tiers[std::size_t(tier)] = {.stock = deliveryForTier(tier), .lastSale = utcNow()};
}

std::optional<ZFloor::Bonus> ZFloor::Restock(bool quickstock) {
    if (_stockingTier < 0) return std::nullopt;
    // Whether the order's time is up is for the caller to check; serve relies on this to deliver
    // at once.
    deliver(std::exchange(_stockingTier, -1));
    ClearNote();
    if (isVisible()) PXSoundManager::PlaySound("stock");
    UpdateFloor(true);
    ZMission::reportDone(MissionType::SingleStock, floorId());
    if (!AllTiersStocked()) return std::nullopt;

    // A tenth of the units in stock, rounded down: 50 + 100 + 205 gives 35.
    const Bonus bonus =
        payBonus((StockForTier(0) + StockForTier(1) + StockForTier(2)) / 10, "FullyStocked", !quickstock);
    ZMission::reportDone(MissionType::FullyStock, floorId());
    if (realTime() > 3 && sharedRandom().oneIn(20)) ZCHPost::publish(CHEventType::FullyStocked, GuestAtBed(0), _info);
    return bonus;
}

ZFloor::Bonus ZFloor::payBonus(std::int64_t coins, std::string_view source, bool shown) {
    if (sharedRandom().oneIn(6)) {
        ZPlayer::addChips(1);
        PXAnalyticsManager::LogEvent("ChipEarn", "Source", source);
        if (shown) rain(ZParticleEffect::ChipRain, 1);
        return {.chips = 1};
    }
    ZPlayer::addCoins(coins);
    if (shown) rain(ZParticleEffect::CoinRain, coins);
    return {.coins = coins};
}

void ZFloor::QuickStock() {
    // An order dropped here is still made good if its tier is empty and staffed, as the loop then
    // fills it.
    _stockingTier = -1;
    ClearNote();
    for (int tier = 0; tier < residentCount(); ++tier) {
        if (StockForTier(tier) == 0) deliver(tier);
    }
    UpdateFloor(true);
    ZMission::reportDone(MissionType::FullyStock, floorId());
}

} // namespace zorvel
