#pragma once

#include "engine/Singleton.h"
#include "tower/LiftControls.h"
#include "tower/TowerView.h"
#include "tower/ZFloor.h"

namespace zorvel {

/// The game's main screen: the player's tower, alive. It stands behind the page stack and is never on it.
class ZTowerPage : public TowerView, public Singleton<ZTowerPage> {
public:
    static constexpr std::string_view AD_AGREEMENT =
        "To receive video ads please confirm you are 16 or older and agree to the privacy policy linked on this app's "
        "product page.";

    /// Shows the floors, lift and roof that the player has now.
    ZTowerPage();
    /// Stops whatever the page still has under way, before another tower takes its place.
    void Teardown();

    void Update() override;
    void ZoomOut(bool zout);
    /// A burst at a point of the screen.
    void ParticleEffect(Vec2 screenPoint, ZParticleEffect effect, std::int64_t pcount);

    // The ride.

    static bool drivingElevator() { return instance && instance->_lift->isDriving; }
    ZElevator* lift() const { return _lift; }
    /// Hands the car to the player, until its rider has been delivered.
    void StartElevatorControl();

    // Visitors.

    /// Boards a copy of the VIP `rbit`, or without one, now and then, a new rider. False when the car is not free.
    bool TrySpawnRider(const ZHomlet* rbit = nullptr);
    /// Sends that kind of visitor into the lobby; `None` leaves both whether and who to chance.
    void TrySpawnVIP(VIPType forceType = VIPType::None);

    // Building.

    static std::int64_t NewFloorCost();
    /// Puts a floor into the player's tower, just under the empty slot.
    void AddFloor(ZFloor* flr);
    /// Closes every page and opens the one that moves this floor.
    void StartMovingFloor(ZFloor* flr);
    /// One storey down for a negative `dir`, otherwise up; never past the lobby or the slot.
    void MoveFloor(int dir);
    /// These three also make it the player's choice.
    void SwapLobby(ZFloor* nLobby);
    void SwitchLift(int liftIndex);
    void addRoof(ZRoof* roof);

private:
    static ZFloor* lobby();

    void handleTap(Vec2 point) override;
    void tapFloor(ZFloor& floor, Vec2 point);
    void HandleNoteTapped(ZNote* note);

    void EndElevatorControl();
    void stepLift();
    void driveLift();
    void arriveAt(ZFloor& floor);
    void offerVIPDelivery(ZFloor& floor);
    void deliverRider(ZFloor& floor);
    void StockTimeTipFloor(ZFloor& floor);

    void runSpawners();
    void TrySpawnMission();
    void TrySpawnRandCH();
    void TrySpawnVideo();
    void offerVideo();
    void HandleVideoShowDlg(bool accepted);

    void PromptNewFloor();
    void BuildNewFloor(std::int64_t buxCost);
    void promptHurry(ZFloor& floor);

    void checkFireworks();
    void HandleFireworksNote();
    void DoFireworksShow();
    void SingleFirework();

    Ref<LiftControls> _liftControls;
    Ref<FASprite> _liftArrow;
    /// Where the VIP in the car was last offered to be let off.
    Ref<ZFloor> _offeredFloor;
    Ref<ZFloor> _movingFloor;

    Ticks _lastApplicant = 0;
    Ticks _lastVideoCompleteTime = 0;
    Ticks _lastFireworkShowCheck = 0; // local
    bool _fireworksSpawned = false;
};

} // namespace zorvel
