#pragma once

#include "catalogue/ZElevatorData.h"
#include "foundation/FASprite.h"
#include "platform/Time.h"
#include "tower/Scenery.h"

namespace zorvel {

class ZFloor;
class ZHomlet;

/// Named after the way the tower seems to move: `Up` takes the car towards the lobby.
enum class LiftDirection { None, Up, Down };

/// The lift car, which carries one rider. Its y is its height above the lobby; the tower page moves it.
class ZElevator : public Node {
public:
    explicit ZElevator(int fid);

    /// The bux for the player's next motor.
    static std::int64_t UpgradeCost();

    bool isDriving = false;
    LiftDirection direction = LiftDirection::None;
    /// Points travelled since the rider boarded.
    float tripMeter = 0;

    int elevatorId() const { return _info.id; }
    std::string_view name() const { return _info.name; }
    Sprite* bg() const { return _scenery->background; }
    bool doorsClosed() const { return !_door->isVisible(); }

    /// False from `Empty` on, although `rider` is still set until the floor has taken them.
    bool HasRider() const { return !_empty; }
    ZHomlet* rider() const { return _rider; }
    /// Null for a VIP, who gets off wherever the player likes.
    ZFloor* targetFloor() const { return _targetFloor; }

    /// Boards a rider in place of any other.
    void AddHomlet(ZHomlet* hml, ZFloor* toFloor);
    /// Opens the doors; the rider arrives on `flr` a little later.
    void Empty(ZFloor* flr);
    /// The rider vanishes, and arrives nowhere.
    void dropRider();

    void StartAudio();
    /// Follows the car's speed with the motor's sound.
    void Update();
    void EndAudio();

private:
    void openDoors();
    void handOver(ZFloor& floor);

    const LiftInfo& _info;
    Ref<Scenery> _scenery;
    Ref<FASprite> _door;
    Ref<ZHomlet> _rider;
    Ref<ZFloor> _targetFloor;
    bool _empty = true;
    float _lastY = 0;
    double _lastAudioCheck = 0;
};

} // namespace zorvel
