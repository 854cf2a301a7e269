#pragma once

#include <functional>

#include "device/RewardedVideo.h"
#include "engine/Singleton.h"

namespace zorvel {

/// Keeps one rewarded video loaded, shows it on request, and silences the game meanwhile.
class PXAdManager : public Listener, public Singleton<PXAdManager> {
public:
    /// Videos play on a new stage, in front of those made so far.
    PXAdManager();

    const Ref<RewardedVideo> rewardedVideoAd;

    /// Loads a video. Calling it again only tries the load again.
    static void Init() { instance->rewardedVideoAd->load(); }
    static bool videoAdAvail() { return instance->rewardedVideoAd->isReady(); }
    static bool isShowing() { return instance->rewardedVideoAd->isVisible(); }
    /// `completionCallback` runs once when the reward has been earned. If it cannot be, a dialog says so.
    static void PlayAd(std::function<void()> completionCallback);

private:
    std::function<void()> _onAdCompleted;
};

} // namespace zorvel
