#include "device/RewardedVideo.h"

#include "engine/Screen.h"
#include "engine/Tween.h"
#include "foundation/FASprite.h"
#include "foundation/ZLabel.h"
#include "foundation/ZPage.h"

namespace zorvel {
namespace {

constexpr int FILM_FRAMES = 24;
constexpr float CAPTION_Y = 66;
constexpr Rect PROGRESS_BAR{-60, -66, 120, 4};
constexpr Color GOLD = Color::rgb(0xf0, 0xb4, 0x29);

} // namespace

RewardedVideo::RewardedVideo() {
    setTouchTarget(true);
    setVisible(false);
}

void RewardedVideo::show() {
    if (failure == Failure::Display) {
        SignalDisplayFailed();
        return;
    }
    _loaded = false;
    setVisible(true);
    addChild(makeShade(1));
    addAt<ZLabel>({0, CAPTION_Y}, "A word from our sponsor", GOLD);
    add<FASprite>("commercial", SECONDS / FILM_FRAMES);

    const auto addBar = [this](float width, Color color) {
        const auto bar = makeRectangle(width, PROGRESS_BAR.height, color, anchors::BOTTOM_LEFT);
        bar->setPosition(PROGRESS_BAR.x, PROGRESS_BAR.y);
        addChild(bar);
        return bar;
    };
    // The gold bar starts with no width and is stretched to the scale that the pale full-width bar
    // has, so it ends exactly over it.
    const float fullScale = addBar(PROGRESS_BAR.width, colors::WHITE.withAlpha(0.2f))->scaleX();
    addBar(0, GOLD)->tween(SECONDS).scaleX(fullScale).ease(Ease::Linear).then([this] { finish(); });
    SignalDisplayed();
}

// Hides the video before signalling, and reports the reward before the closing.
void RewardedVideo::finish() {
    removeAllChildren();
    setVisible(false);
    SignalRewarded();
    SignalClosed();
}

} // namespace zorvel
