/*
 * Carries one rider through the doors and gives the motor its sound. `AddHomlet` boards somebody,
 * `Empty` opens the doors and passes the rider to a floor after a delay, and `dropRider` ends a
 * ride without an arrival. The sound needs `StartAudio` first, then `Update` while the car moves,
 * then `EndAudio`.
 */
#include "tower/ZElevator.h"

#include <cmath>

#include "engine/Scene.h"
#include "foundation/PXSoundManager.h"
#include "game/ZPlayer.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr Vec2 DOOR{7, 2};
constexpr float DOOR_FRAME_TIME = 0.1f;
constexpr float RIDER_Y = 2;
/// The doors cover a rider's coming and going.
constexpr float SECONDS_TO_STEP_THROUGH = 0.5f;
constexpr float SECONDS_TO_HAND_OVER = 2.5f;

constexpr double SECONDS_BETWEEN_AUDIO_STEPS = 0.1;
/// The distance of one audio step at the first motor's speed.
constexpr float USUAL_STEP = 6;

} // namespace

ZElevator::ZElevator(int fid)
    : _info(ZElevatorData::info[std::size_t(fid)]),
      _scenery(addAt<Scenery>({0, _info.yoffset}, _info.background(), _info.anims())),
      _door(make<FASprite>(_info.door(), DOOR_FRAME_TIME, false)) {
    // The same sprite serves every opening, and `doorsClosed` reads its visibility.
    _door->removeOnCompletion = false;
    _door->Stop();
    _door->setAnchor(anchors::BOTTOM_LEFT);
    // The scenery is already raised by `yoffset`, so that is taken off again here.
    _door->setPosition(DOOR + Vec2{_info.xDoorOffset, _info.yDoorOffset - _info.yoffset});
    _scenery->backLayer->addChildAt(_door, 0);
}

std::int64_t ZElevator::UpgradeCost() {
    // A speed of 1.5 gives 2.25 * 200 = 450.
    return std::int64_t(std::ceil(ZPlayer::liftSpeed() * ZPlayer::liftSpeed() * 200));
}

void ZElevator::openDoors() {
    _door->Play();
    PXSoundManager::PlaySound("liftDoors");
}

void ZElevator::AddHomlet(ZHomlet* hml, ZFloor* toFloor) {
    // Must come first, as it also clears the target and marks the car empty.
    dropRider();
    _rider = hml;
    _targetFloor = toFloor;
    _empty = false;
    tripMeter = 0;

    hml->setPosition(bg()->width() / 2 + 1, RIDER_Y - _info.yoffset);
    hml->setVisible(false);
    _scenery->peopleLayer->addChild(hml);
    openDoors();
    hml->after(SECONDS_TO_STEP_THROUGH, [hml] { hml->setVisible(true); });
}

void ZElevator::Empty(ZFloor* flr) {
    _empty = true;
    openDoors();
    if (!_rider) return;
    _rider->SetSpeech(nullptr);
    _rider->after(SECONDS_TO_STEP_THROUGH, [this] { _rider->removeFromContainer(); });
    // The captured reference keeps the floor alive until the rider is handed over.
    _rider->after(SECONDS_TO_HAND_OVER, [this, floor = Ref(flr)] { handOver(*floor); });
}

void ZElevator::handOver(ZFloor& floor) {
    // The car lets go before the floor takes over, and the local reference keeps the rider alive
    // meanwhile.
    const Ref<ZHomlet> leaving = std::move(_rider);
    _targetFloor = nullptr;
    // A VIP brought to a lobby with a free place settles there again; anybody else arrives as an
    // ordinary rider.
    const bool waitsAgain =
        leaving->vipType != VIPType::None && floor.ftype() == FloorType::Lobby && floor.HasEmptyBed();
    floor.AddHomlet(leaving, waitsAgain ? Arrival::Settler : Arrival::Rider);
}

void ZElevator::dropRider() {
    if (const Ref<ZHomlet> dropped = std::move(_rider)) {
        dropped->stopTweens();
        dropped->removeFromContainer();
    }
    _targetFloor = nullptr;
    _empty = true;
}

void ZElevator::StartAudio() {
    PXSoundManager::PlayLoop("elevator_loop", 0);
    // Starting from the present height keeps the first step from counting as a jump.
    _lastY = y();
}

void ZElevator::Update() {
    if (scene().time() - _lastAudioCheck <= SECONDS_BETWEEN_AUDIO_STEPS) return;
    _lastAudioCheck = scene().time();
    // A step of 3 points gives 0.5, so half volume and pitch 1.05; 12 points give full volume and
    // pitch 1.2.
    const float speed = std::abs(y() - std::exchange(_lastY, y())) / USUAL_STEP;
    PXSoundManager::loopSource().setVolume(std::min(speed, 1.0f));
    PXSoundManager::loopSource().setPitch(1 + speed / 10);
}

void ZElevator::EndAudio() {
    PXSoundManager::StopLoop();
}

} // namespace zorvel
