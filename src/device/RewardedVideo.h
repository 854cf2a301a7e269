#pragma once

#include "engine/Signal.h"
#include "engine/Sprite.h"

namespace zorvel {

/// Stands where a phone has an ad network: a few seconds of the resort's own commercial, over everything else.
class RewardedVideo : public Node {
public:
    static constexpr float SECONDS = 6;

    /// For trying out what the game does when a network lets it down.
    enum class Failure { None, Load, Display };
    Failure failure = Failure::None;

    Signal<> SignalDisplayed, SignalDisplayFailed, SignalRewarded, SignalClosed;

    RewardedVideo();

    void load() { _loaded = failure != Failure::Load; }
    bool isReady() const { return _loaded; }
    /// Uses up what was loaded.
    void show();

protected:
    bool HandleSingleTouchBegan(const Touch&) override { return isVisible(); }

private:
    void finish();

    bool _loaded = false;
};

} // namespace zorvel
