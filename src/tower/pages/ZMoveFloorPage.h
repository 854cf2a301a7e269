#pragma once

#include "foundation/ZPage.h"
#include "tower/ZElevator.h"

namespace zorvel {

/// Moves the tower's chosen floor with the lift's controls. Holding one repeats the move, faster and faster.
class ZMoveFloorPage : public ZPage {
public:
    ZMoveFloorPage();

private:
    void steer(LiftDirection direction);
    void moveAndRepeat(int dir, int tenthsToNext);
};

} // namespace zorvel
