// Driving the lift, and what a delivery pays.
#include <cmath>

#include "engine/Scene.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr float STOREY = Storey::FloorHeight;
/// From the target floor's origin.
constexpr Vec2 ARROW{-17, 42};
constexpr Vec2 TIME_TIP{118, 51};
// Where the view holds the car during a ride. `driveLift` subtracts the car's height from it, so
// the tower scrolls and the car stays put.
constexpr float CAR_ON_SCREEN_Y = -40;

/// The share of its way that the car covers every 1/60 s as it settles on a floor, and as it comes home.
constexpr float SETTLE = 0.1f;
constexpr float HOME = 0.05f;
// Settling covers a share of what remains and so never quite ends; below this distance the car
// counts as arrived.
constexpr float ARRIVED_WITHIN = 0.01f;
constexpr float HOME_WITHIN = 0.1f;

constexpr int FLAT_FARE = 50;
// Leaves time for the coin shower of a delivery before the time tip appears.
constexpr float SECONDS_BEFORE_TIME_TIP = 2.5f;
constexpr float TIME_TIP_RISE = 15;
constexpr float TIME_TIP_SECONDS = 3;

} // namespace

// Without a target the arrow stays hidden and the rider says "?", and the stops are then offered
// one by one in `arriveAt`. The note goes even if a ride is already under way.
void ZTowerPage::StartElevatorControl() {
    ZNoteMenu::RemoveNote(NoteType::Rider, lobby());
    if (_lift->isDriving) return;

    _lift->StartAudio();
    _lift->direction = LiftDirection::None;
    _lift->isDriving = true;
    _liftControls->setVisible(true);
    // Forgets the last ride's offer, so the same floor can be offered again in this one.
    _offeredFloor = nullptr;

    const ZFloor* target = _lift->targetFloor();
    _liftArrow->setVisible(target);
    if (target) _liftArrow->setPosition(target->position() + ARROW);
    if (ZHomlet* rider = _lift->rider()) rider->say(target ? std::to_string(target->story) : "?");
    ZHud::instance->RefreshClose();
}

// The exchange makes a second call harmless: sound, controls and arrow are dealt with just once
// per ride.
void ZTowerPage::EndElevatorControl() {
    if (!std::exchange(_lift->isDriving, false)) return;
    _lift->EndAudio();
    _liftControls->setVisible(false);
    _liftArrow->setVisible(false);
    ZHud::instance->RefreshClose();
}

// One step of the car per call. In a ride it follows the controls. Otherwise it goes home once its
// doors are closed: at lift speed from half a storey up, and slowing down below that.
void ZTowerPage::stepLift() {
    const float y = _lift->y();
    if (_lift->isDriving) {
        driveLift();
    } else if (!_lift->doorsClosed() || y == 0) {
        return;
    } else if (y >= STOREY / 2) {
        _lift->setY(std::max(y - ZPlayer::liftSpeed(), 0.0f));
    } else {
        // The last bit is snapped to exactly 0. Easing alone would not get there, and
        // `runSpawners` compares with 0 before it sends a new rider.
        _lift->setY(y < HOME_WITHIN ? 0 : y - y * HOME * scene().deltaTime() * 60);
    }
}

void ZTowerPage::driveLift() {
    _lift->Update();
    const float frames = scene().deltaTime() * 60;
    // The last entry is the slot, where the car may not stop. With 5 floors the highest place is
    // 3, three storeys above the lobby.
    const float highest = STOREY * float(ZPlayer::floors().size() - 2);

    if (_lift->direction != LiftDirection::None) {
        const float step = frames * ZPlayer::liftSpeed();
        // Counts the distance travelled, not the height. `arriveAt` uses it to tell a real trip
        // from a car that has hardly moved.
        _lift->tripMeter += step;
        _lift->setY(std::clamp(_lift->y() + (_lift->direction == LiftDirection::Up ? -step : step), 0.0f, highest));
    } else {
        // Rounds to the closest floor, so a car let go at 2.4 storeys settles on place 2 and one
        // at 2.6 on place 3.
        const float nearest = std::nearbyint(_lift->y() / STOREY);
        _lift->setY(_lift->y() + (nearest * STOREY - _lift->y()) * SETTLE * frames);
        if (std::abs(nearest * STOREY - _lift->y()) < ARRIVED_WITHIN)
            arriveAt(*ZPlayer::floors()[std::size_t(nearest)]);
    }
    _zoomY = CAR_ON_SCREEN_Y - _lift->y();
}

/// Runs every frame while the car rests at a floor.
void ZTowerPage::arriveAt(ZFloor& floor) {
    // A rider with a target gets out there and nowhere else. One without is offered each new stop,
    // but not before half a storey has been travelled, or the question would come up at the start.
    // `_offeredFloor` keeps it from being asked again every frame.
    if (&floor == _lift->targetFloor()) {
        deliverRider(floor);
    } else if (!_lift->targetFloor() && _lift->tripMeter > STOREY / 2 && &floor != _offeredFloor) {
        offerVIPDelivery(floor);
    }
}

void ZTowerPage::offerVIPDelivery(ZFloor& floor) {
    _offeredFloor = &floor;
    const std::string where =
        floor.ftype() == FloorType::Lobby ? "back to the lobby" : "to floor " + std::to_string(floor.story);
    // The captured reference keeps the floor alive until the question is answered.
    ZDialogQueue::ask("Deliver this VIP " + where + "?", "no,yes", this, [this, stop = Ref(&floor)] {
        // The ride may have ended in the meantime, and then there is nobody to deliver.
        if (!_lift->isDriving) return;
        _lift->Empty(stop);
        EndElevatorControl();
    });
}

void ZTowerPage::deliverRider(ZFloor& floor) {
    // Pay grows with height and lift speed, rounded up. At speed 1.5 to floor 3 it is 4.5, so 5,
    // and with the flat fare 55 coins. The shower shows the 5 and leaves out the fare.
    const auto reward = std::int64_t(std::ceil(ZPlayer::liftSpeed() * float(floor.story)));
    // Taken while the rider is still in the car, since `Empty` comes later and the bursts need the
    // place.
    const Vec2 overhead = _lift->rider()->localToGlobal({0, 14});
    ZPlayer::addCoins(reward + FLAT_FARE);
    ParticleEffect(overhead, ZParticleEffect::CoinRain, reward);
    // A casino with all its tiers stocked gives a chip on every delivery; elsewhere it is one in
    // ten.
    if (sharedRandom().oneIn(10) || (floor.ftype() == FloorType::Casino && floor.AllTiersStocked())) {
        ZPlayer::addChips(1);
        ParticleEffect(overhead, ZParticleEffect::ChipRain, 1);
    }

    // Asked before `Empty` hands over the rider, who could take the last bed and change the
    // answer. Any delivery that does not end in a hotel bed earns a try at the time tip.
    const bool checksIn = floor.ftype() == FloorType::Hotel && floor.isConstructed() && floor.HasEmptyBed();
    if (!checksIn) after(SECONDS_BEFORE_TIME_TIP, [this, tipped = Ref(&floor)] { StockTimeTipFloor(*tipped); });
    _lift->Empty(&floor);
    EndElevatorControl();
}

// Shows the tip when a minute was really taken off, and nothing otherwise. The label rises, fades
// and then removes itself, so tips do not pile up in the container.
void ZTowerPage::StockTimeTipFloor(ZFloor& floor) {
    if (!floor.takeMinuteOff()) return;
    Node* tip = _floorCont->addAt<Node>(floor.position() + TIME_TIP);
    tip->add<Sprite>("floor_focus_clock");
    tip->addAt<ZLabel>({0, 0.5f}, "-1    ", anchors::RIGHT);
    tip->tween(TIME_TIP_SECONDS).y(tip->y() + TIME_TIP_RISE).alpha(0).then([tip] { tip->removeFromContainer(); });
}

} // namespace zorvel
