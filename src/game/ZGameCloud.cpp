// Going online, and adopting a save from the cloud.
#include <fmt/core.h>

#include "device/AppUtil.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "online/PXSync.h"
#include "online/ZSyncItems.h"

namespace zorvel {

void ZGame::goOnline() {
    // Connected before anything is requested, so no answer can arrive without a handler.
    PXSync::instance->SignalNewSave.connect(OnCloudData);
    PXSync::getPlayerIDIfNeeded();
    PXSync::getSaveIfNeeded();
    PXSyncItems::getSyncItems();
}

void ZGame::OnCloudData(const std::string& cdata, int version) {
    // Tested before parsing, so a newer version's text is never adopted.
    if (const auto writer = Block::GetBlock(cdata, "ver"); writer && AppUtil::isNewerVersion(*writer)) {
        ZDialogQueue::Dlg(
            fmt::format("Your cloud save is from a newer version of the game ({}). Check for an "
                        "available update on this device to enable cloud sync!",
                        *writer));
        return;
    }
    auto cloud = PlayerSave::FromBlock(cdata);
    if (!cloud) return;

    PlayerValues& values = cloud->values;
    if (cloud->floors.size() >= ZPlayer::floors().size() && values.tp > ZPlayer::tp()) {
        // Identity is settled before replaceTower, which overwrites the player these values are
        // read from.
        if (values.playerID.empty()) values.playerID = ZPlayer::playerID();
        values.playerSalt = ZPlayer::playerSalt();
        values.playerEmail = ZPlayer::playerEmail();
        values.playerRegistered = true;
        replaceTower(*cloud);
        ZSyncItems::triggerNote();
    } else {
        // Keeps this tower but takes the higher count: with 850 touches here and 900 in a smaller
        // cloud tower, tp becomes 900.
        ZPlayer::setTp(std::max(ZPlayer::tp(), values.tp));
    }
    // Not reached for a newer or damaged save, whose version stays unrecorded.
    PXSync::setSaveVersion(version);
}

} // namespace zorvel
