/*
 * Ties the rewarded video's signals to the game's sound, dialogs and rewards. `PlayAd` stores the
 * callback before it shows the video; the reward signal runs it, and the closing signal restores
 * the sound and loads the next video.
 */
#include "device/PXAdManager.h"

#include "engine/Scene.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "platform/Host.h"

namespace zorvel {
namespace {

void apologise() {
    ZDialogQueue::Dlg("There was a problem playing your video, please check back later!");
}

} // namespace

PXAdManager::PXAdManager() : Singleton(this), rewardedVideoAd(scene().addStage().add<RewardedVideo>()) {
    rewardedVideoAd->SignalDisplayed.connect([] {
        PXSoundManager::setSFXMuted(true);
        PXSoundManager::setMusicMuted(true);
    });
    rewardedVideoAd->SignalDisplayFailed.connect(apologise);
    rewardedVideoAd->SignalRewarded.connect(this, [this] {
        // Empties the member before the call, so the callback may itself ask for another video,
        // and a second signal finds nothing to run.
        if (const auto completion = std::exchange(_onAdCompleted, nullptr)) completion();
    });
    rewardedVideoAd->SignalClosed.connect(this, [this] {
        ZPlayer::applySoundSettings();
        rewardedVideoAd->load();
    });
}

void PXAdManager::PlayAd(std::function<void()> completionCallback) {
    if (!ZPlayer::videosEnabled()) {
        ZDialogQueue::Dlg("Video ads have been disabled in the game's settings.");
    } else if (host().isEditor()) {
        // No video plays here: the reward is given before `PlayAd` returns.
        completionCallback();
    } else {
        instance->_onAdCompleted = std::move(completionCallback);
        videoAdAvail() ? instance->rewardedVideoAd->show() : apologise();
    }
}

} // namespace zorvel
