// The people on a floor: workers, hotel guests, VIPs, and whatever a search has hidden among them.
#include "engine/Random.h"
#include "engine/Tween.h"
#include "feed/ZCHPost.h"
#include "foundation/PXSoundManager.h"
#include "game/ZPlayer.h"
#include "residents/ZMission.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr Ticks ENGINEERS_SAVING = 3 * TICKS_PER_HOUR;

/// Where a tap finds a hidden thing, measured from its foot.
constexpr Rect RESIDENT_REACH{-8, 0, 16, 32};
constexpr Rect PROP_REACH{-16, -10, 32, 42};
constexpr float HOP_HEIGHT = 5;
constexpr float HOP_SECONDS = 0.2f;
constexpr float FOUND_EXIT_X = 136;

bool hasService(VIPType type) {
    return type != VIPType::None && type != VIPType::Applicant;
}

/// Takes the first that the point hits out of the list.
template <class T>
Ref<T> takeHit(std::vector<Ref<T>>& hidden, Vec2 point, Rect reach) {
    const auto hit =
        std::ranges::find_if(hidden, [&](const T* item) { return reach.contains(point - item->position()); });
    if (hit == hidden.end()) return nullptr;
    Ref<T> found = *hit;
    hidden.erase(hit);
    return found;
}

} // namespace

// The wanted slot wins if it is in range and empty; otherwise the lowest empty one is taken, so -1
// means no preference. A floor under construction offers no slot at all.
int ZFloor::freeSlot(int wanted) const {
    if (!isConstructed()) return -1;
    if (wanted >= 0 && wanted < slotCount() && !GuestAtBed(wanted)) return wanted;
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (!GuestAtBed(slot)) return slot;
    }
    return -1;
}

// A VIP with a service passes through without taking a slot, except in the lobby, where they are
// treated like any other arrival. A settler who finds no slot still strolls on the floor, and a
// rider takes one only in a hotel.
void ZFloor::AddHomlet(ZHomlet* hml, Arrival arrival, int atBed) {
    if (hasService(hml->vipType) && ftype() != FloorType::Lobby) {
        addPasserBy(hml);
        serve(hml->vipType);
        return;
    }
    if (arrival == Arrival::Settler) {
        addStroller(hml);
        if (const int slot = freeSlot(atBed); slot >= 0) settle(*hml, slot);
        return;
    }

    addPasserBy(hml);
    if (ftype() != FloorType::Hotel) return;
    // A mission's guest is never turned away.
    const bool makesRoom = hml->vipType == VIPType::None && ZMission::open(MissionType::AddGuests) && !HasEmptyBed();
    // Ending the earliest stay pays its full rate through Checkout and frees a bed for freeSlot to
    // find. Such a check-in earns no bonus; otherwise each rider sent to a full hotel would fill
    // it anew and be paid for it again.
    if (makesRoom) HurryStayAtBed(nextBedToLeave());
    if (const int bed = freeSlot(atBed); bed >= 0) checkIn(*hml, bed, !makesRoom);
}

void ZFloor::serve(VIPType vip) {
    const bool hotel = ftype() == FloorType::Hotel;
    if (vip == VIPType::Engineer && !isConstructed()) {
        PXSoundManager::PlaySound("construction");
        ReduceConstructionTime(ENGINEERS_SAVING);
    } else if (vip == VIPType::TravelAgent && hotel && isConstructed()) {
        // Guests who are due leave first, so that their beds are filled too. Each stranger comes
        // back through AddHomlet as a rider. The hotel has to be finished, since freeSlot gives no
        // bed during construction and the loop would make no progress.
        Checkout();
        while (HasEmptyBed()) AddHomlet(ZHomlet::stranger(), Arrival::Rider);
    } else if (vip == VIPType::Deliveryman && isBusiness(ftype())) {
        for (int tier = 0; tier < rules::TIERS; ++tier) {
            // Overwrites a running order. Restock sets the tier back to -1 after each delivery, so
            // nothing is on order afterwards.
            _stockingTier = tier;
            Restock();
        }
    } else if (vip == VIPType::Bellhop && hotel) {
        for (int bed = 0; bed < HotelRoomSize; ++bed) HurryStayAtBed(bed);
    }
}

// The slot must be empty, as freeSlot ensures. For a dream-job worker the rotation moves those in
// lower slots up by one: A, B and newcomer C in slot 2 become C, A, B.
void ZFloor::settle(ZHomlet& hml, int slot) {
    const auto place = _residents.begin() + slot;
    *place = &hml;
    // The lowest tiers get the double deliveries, so that is where a dream-job worker goes.
    if (hml.dreamFloorId == floorId()) std::rotate(_residents.begin(), place, place + 1);
    UpdateFloor(true);

    if (realTime() > 10 && isBusiness(ftype()) && sharedRandom().oneIn(5)) {
        ZCHPost::publish(CHEventType::HomletHired, &hml, _info);
    }
    if (ZMission* mission = ZMission::open(MissionType::GiveJob); mission && mission->floorType == ftype()) {
        mission->complete();
    }
}

void ZFloor::RemoveHomlet(ZHomlet* hml) {
    const auto place = std::ranges::find(_residents, hml, &Ref<ZHomlet>::get);
    // An empty slot holds null, so a null `hml` would match one; hence the separate test.
    if (!hml || place == _residents.end()) return;
    hml->removeFromContainer();
    *place = nullptr;
    // Closes the gap and keeps the order: A, B, C without A becomes B, C, empty. Workers thus stay
    // packed from slot 0, which QuickStock relies on when it takes the resident count for the
    // number of staffed tiers.
    std::rotate(place, place + 1, _residents.end());
    UpdateFloor(true);
}

void ZFloor::checkIn(ZHomlet& guest, int bed, bool earnsBonus) {
    guest.setDestX(randomSpot());
    _residents[std::size_t(bed)] = &guest;
    // The length is kept beside the time because stayLength() follows the floor's level, which may
    // rise during the stay.
    _stays[std::size_t(bed)] = {utcNow() + Ticks(double(stayLength()) * TICKS_PER_HOUR), stayLength()};
    if (isVisible()) PXSoundManager::PlaySound("checkin");

    if (ZMission* mission = ZMission::open(MissionType::AddGuests); mission && mission->propStr == guest.costumeStr()) {
        mission->countDown();
    }
    if (earnsBonus && !HasEmptyBed() && !_note) {
        // Multiplied before dividing, so that only the last fraction is lost: a rate of 25 gives
        // 75 / 10 = 7.
        payBonus(std::int64_t(roomRate()) * 3 / 10, "FullyBooked", true);
        ZMission::reportDone(MissionType::FullyStock, floorId());
    }
    if (realTime() > 10 && sharedRandom().oneIn(10)) ZCHPost::publish(CHEventType::Checkin, &guest, _info);
    UpdateFloor(true);
}

int ZFloor::nextBedToLeave() const {
    int next = -1;
    for (int bed = 0; bed < HotelRoomSize; ++bed) {
        if (GuestAtBed(bed) && (next < 0 || CheckoutAtBed(bed) < CheckoutAtBed(next))) next = bed;
    }
    return next;
}

std::int64_t ZFloor::HurryCostAtBed(int b) const {
    return GuestAtBed(b) ? rules::startedTenMinutes(CheckoutAtBed(b) - utcNow()) : 0;
}

int ZFloor::CheckoutCount() const {
    // Each test adds 0 or 1. The beds are written out, so this has to follow HotelRoomSize.
    return isDue(0) + isDue(1) + isDue(2);
}

void ZFloor::emptyBed(int bed) {
    if (const Ref<ZHomlet> guest = std::move(_residents[std::size_t(bed)])) guest->removeFromContainer();
    _stays[std::size_t(bed)] = {};
}

void ZFloor::Checkout() {
    std::vector<Ref<ZHomlet>> leaving;
    for (int bed = 0; bed < HotelRoomSize; ++bed) {
        if (!isDue(bed)) continue;
        // Held here because emptyBed gives up the floor's reference, while the post below may
        // still need the guest. The other beds do not close up, as each stay is stored under its
        // bed's index.
        leaving.emplace_back(GuestAtBed(bed));
        emptyBed(bed);
    }
    ClearNote();
    if (leaving.empty()) return;

    const std::int64_t takings = std::int64_t(leaving.size()) * roomRate();
    ZPlayer::addCoins(takings);
    UpdateFloor(true);
    rain(ZParticleEffect::CoinRain, takings);
    if (sharedRandom().oneIn(10)) ZCHPost::publish(CHEventType::Checkout, sharedRandom().pick(leaving), _info);
}

void ZFloor::HurryStayAtBed(int bedIndex) {
    if (bedIndex >= HotelRoomSize || !GuestAtBed(bedIndex)) return;
    // isDue accepts a time equal to now, so Checkout takes this guest at once, along with any
    // others already due.
    _stays[std::size_t(bedIndex)].checkoutTime = utcNow();
    Checkout();
}

void ZFloor::AddProp(FASprite* prop) {
    prop->setAnchor(anchors::BOTTOM);
    prop->setPosition(randomSpot(), FEET_Y);
    _propCont->addChild(prop);
    _hiddenProps.emplace_back(prop);
}

void ZFloor::hideResident(ZHomlet* hml) {
    addStroller(hml);
    _hiddenResidents.emplace_back(hml);
}

void ZFloor::RemoveMissionItems() {
    _propCont->removeAllChildren();
    _hiddenProps.clear();
    for (ZHomlet* hidden : std::exchange(_hiddenResidents, {})) hidden->removeFromContainer();
}

bool ZFloor::TouchSearch(Vec2 point) {
    ZMission* mission = ZPlayer::mission();
    if (!mission) return false;

    // Residents are tried before props, and one tap finds one thing. What is found leaves its list
    // at once, so a second tap during the hop cannot count it again.
    if (ZHomlet* hml = takeHit(_hiddenResidents, globalToLocal(point), RESIDENT_REACH)) {
        hml->setDestX(hml->x());
        hml->MultWalkSpeed(2);
        hml->say("!");
        hml->tween(HOP_SECONDS).y(FEET_Y + HOP_HEIGHT).then([hml] {
            hml->tween(HOP_SECONDS).y(FEET_Y).then([hml] { hml->setDestX(FOUND_EXIT_X); });
        });
    } else if (FASprite* prop = takeHit(_hiddenProps, globalToLocal(point), PROP_REACH)) {
        prop->tween(HOP_SECONDS).y(FEET_Y + HOP_HEIGHT).then([prop] {
            prop->tween(HOP_SECONDS).y(FEET_Y).alpha(0).then([prop] { prop->removeFromContainer(); });
        });
    } else {
        return false;
    }
    mission->countDown();
    return true;
}

} // namespace zorvel
