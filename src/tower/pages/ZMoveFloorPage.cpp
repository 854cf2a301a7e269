#include "tower/pages/ZMoveFloorPage.h"

#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

/// Clear of the note bar.
constexpr float CONTROLS_Y = 30;
/// In tenths of a second; each repeat comes a tenth sooner than the last.
constexpr int FIRST_REPEAT = 5;

} // namespace

ZMoveFloorPage::ZMoveFloorPage() {
    const auto controls = addAt<LiftControls>({0, CONTROLS_Y});
    controls->setVisible(true);
    controls->followsFinger = false;
    controls->SignalSteer.connect(this, &ZMoveFloorPage::steer);
}

void ZMoveFloorPage::steer(LiftDirection direction) {
    stopTweens();
    if (direction != LiftDirection::None) moveAndRepeat(direction == LiftDirection::Up ? -1 : 1, FIRST_REPEAT);
}

void ZMoveFloorPage::moveAndRepeat(int dir, int tenthsToNext) {
    if (!isOnStage()) return;
    ZTowerPage::instance->MoveFloor(dir);
    after(float(tenthsToNext) / 10, [=, this] { moveAndRepeat(dir, std::max(tenthsToNext - 1, 1)); });
}

} // namespace zorvel
