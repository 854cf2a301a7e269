#pragma once

#include "foundation/ZPage.h"
#include "residents/ZMission.h"

namespace zorvel {

/// The player's mission, told by its giver, with the buttons that collect, skip or go on with it.
class ZMissionInfo : public ZPage {
public:
    explicit ZMissionInfo(ZMission* m);

private:
    void addWanted();
    void addGiver();
    void addCollectButton();
    void HandleCompleteButton();
    void HandleSkipDialog();

    Ref<ZMission> _mission;
};

} // namespace zorvel
