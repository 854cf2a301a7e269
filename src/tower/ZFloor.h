#pragma once

#include "engine/SlicedSprite.h"
#include "foundation/PXParticleSystem.h"
#include "tower/Storey.h"
#include "tower/ZNoteMenu.h"

namespace zorvel {

/// How somebody comes onto a floor.
enum class Arrival {
    /// Takes a free slot: a new worker, or a visitor in the lobby.
    Settler,
    /// Out of the lift: checks into a hotel's free bed, or walks through.
    Rider,
};

/// A floor of the player's tower. All that it does over time follows from stored moments and the wall clock, so one
/// update catches up with any absence.
class ZFloor : public Storey {
public:
    static constexpr int HotelRoomSize = rules::HOTEL_BEDS;
    static constexpr int MAX_LEVEL = 10;

    /// `openTime` is when construction ends; 0 for a floor that is open.
    explicit ZFloor(int fid, Ticks openTime = 0) : ZFloor(FloorSave{.floorId = fid, .openDate = openTime}) {}
    /// Catches up at once, and pays the player what was sold meanwhile.
    explicit ZFloor(const FloorSave& save);

    FloorSave toSave() const;

    /// A finished business or hotel.
    bool isOpenToVisitors() const { return isConstructed() && (isBusiness(ftype()) || ftype() == FloorType::Hotel); }
    /// Every bed taken, or every tier stocked.
    bool isFull() const { return ftype() == FloorType::Hotel ? !HasEmptyBed() : AllTiersStocked(); }
    /// When it next needs the player; 0 when it never will.
    Ticks emptyDate() const;
    /// The note on the floor, which has a twin in the note bar; null for none.
    ZNote* note() const { return _note; }
    /// The penalty for turning the clock back: no stock, no order, no guests.
    void TimeHack();
    /// Takes a minute off the construction, the order or the shortest stay. False when nothing is under way.
    bool takeMinuteOff();
    /// Leaves the room alone in view, for a shop's preview: no shaft, walls, bar, note or people. Such a floor is
    /// never updated again.
    void HideShaft();

    std::int64_t ConstructionHurryCostBux() const { return rules::constructionRushPrice(_openDate - utcNow()); }
    void HurryConstruction();
    void ReduceConstructionTime(Ticks ticks);
    std::int64_t FloorUpgradeCost() const { return rules::upgradePrice(_level); }
    void UpgradeFloor();

    // Stock. The callers charge the prices.

    /// 0 for a tier that does not exist.
    int StockForTier(int tier) const { return tier >= 0 && tier < rules::TIERS ? _tiers[std::size_t(tier)].stock : 0; }
    bool AllTiersStocked() const { return stockedTiers() == rules::TIERS; }
    int stockedTiers() const;
    float CPM() const { return float(rules::COINS_PER_MINUTE * stockedTiers()); }
    /// The tier of the running order; -1 when none runs.
    int stockingTier() const { return _stockingTier; }
    Ticks stockingStartTime() const { return _stockingStartTime; }
    /// Until the running order arrives; not positive once it has, or when none runs.
    Ticks orderTimeLeft() const;

    float RestockMinsForTier(int tier) const { return float(rules::orderMinutes(_level, tier)); }
    int RestockAmtForTier(int tier) const { return rules::orderUnits(_level, tier); }
    /// What a delivery brings: twice the order for a tier that a dream-job worker staffs.
    int deliveryForTier(int tier) const { return RestockAmtForTier(tier) * (tier < NumDreamers() ? 2 : 1); }
    /// 0..1, from the workers' skills.
    float PercentStockDiscount() const;
    int CostToStockTier(int tier) const { return rules::orderPrice(_level, tier, PercentStockDiscount()); }
    std::int64_t OrderHurryCostBux() const { return rules::orderRushPrice(orderTimeLeft()); }
    std::int64_t OrderHurryCostBuxForTier(int tier) const {
        return rules::orderRushPrice(rules::orderTime(_level, tier));
    }

    /// What a delivery that filled the last empty tier has paid.
    struct Bonus {
        std::int64_t coins = 0;
        int chips = 0;
    };

    void BeginStockingTier(int tier);
    /// Makes the running order arrive now.
    void HurryOrder();
    /// Delivers the running order. During a quick stock the bonus is paid without its shower.
    std::optional<Bonus> Restock(bool quickstock = false);
    /// Drops the running order and fills every empty tier that has a worker.
    void QuickStock();

    // Casinos.

    /// Opens the game for the day's free play, when that is on offer.
    bool CheckFreePlay();
    void recordBet(int chips);
    void recordWin(int bux);
    void clearCasinoTotals() { _chipsSpent = _buxWon = 0; }

    // People.

    /// `atBed` is the slot to take when it is free; otherwise the first free one is taken. A VIP does their service.
    void AddHomlet(ZHomlet* hml, Arrival arrival = Arrival::Settler, int atBed = -1);
    /// Those in later slots move down.
    void RemoveHomlet(ZHomlet* hml);

    /// In hours.
    float stayLength() const { return rules::stayHours(_level); }
    int roomRate() const { return rules::roomRate(_level); }
    std::int64_t BookGuestBuxCost() const { return rules::bookingPrice(_level); }
    Ticks CheckoutAtBed(int b) const { return _stays[std::size_t(b)].checkoutTime; }
    float StayLengthHrsAtBed(int b) const { return _stays[std::size_t(b)].hours; }
    std::int64_t HurryCostAtBed(int b) const;
    /// The guests whose stay is over.
    int CheckoutCount() const;
    /// Lets those guests go and takes their money.
    void Checkout();
    void HurryStayAtBed(int bedIndex);

    // Searches.

    void AddProp(FASprite* prop);
    void hideResident(ZHomlet* hml);
    void RemoveMissionItems();
    /// Finds what the mission has hidden at that point of the stage, if anything.
    bool TouchSearch(Vec2 point);

private:
    struct Stay {
        Ticks checkoutTime = 0;
        float hours = 0;
    };

    void tick() override;
    void openForBusiness();
    void offerFreePlay();
    void unlockCharacter();
    void sell();
    void switchLights();
    void showStatus();
    void showTimeLeft(std::optional<std::int64_t> seconds);
    Sprite& statusIcon(int index) const { return static_cast<Sprite&>(*_statusIcons->children()[std::size_t(index)]); }

    void SetNote(NoteType type);
    void ClearNote();
    void deliver(int tier);
    /// A chip one time in six, otherwise those coins.
    Bonus payBonus(std::int64_t coins, std::string_view source, bool shown);
    void rain(ZParticleEffect effect, std::int64_t count);

    void serve(VIPType vip);
    void checkIn(ZHomlet& guest, int bed, bool earnsBonus);
    void settle(ZHomlet& hml, int slot);
    /// -1 when there is none.
    int freeSlot(int wanted) const;
    int nextBedToLeave() const;
    bool isDue(int bed) const { return GuestAtBed(bed) && CheckoutAtBed(bed) <= utcNow(); }
    void emptyBed(int bed);

    std::array<FloorSave::Tier, rules::TIERS> _tiers;
    int _stockingTier;
    Ticks _stockingStartTime;
    std::array<Stay, HotelRoomSize> _stays;
    std::int64_t _lastFreePlayDay;
    int _chipsSpent;
    int _buxWon;

    Ref<SlicedSprite> _timeLeftBadge;
    Ref<ZLabel> _timeLeftLbl;
    Ref<FASprite> _freeplayOverlay;
    Ref<ZNote> _note;
    /// What the player's search has hidden here and has not yet been found.
    std::vector<Ref<FASprite>> _hiddenProps;
    std::vector<Ref<ZHomlet>> _hiddenResidents;
};

} // namespace zorvel
