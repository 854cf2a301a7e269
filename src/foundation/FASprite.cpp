/*
 * Plays a series of pictures by the scene's clock. Play shows the start frame and sets the time at
 * which the next is due; HandleUpdate waits for that time and calls step, which either shows
 * another frame and sets a new time or ends the run. Without a series the sprite is a still, which
 * can also remove itself after one frame time.
 */
#include "foundation/FASprite.h"

#include <cmath>

#include "engine/Scene.h"
#include "foundation/PXUtils.h"

namespace zorvel {
namespace {

/// At full saturation and value.
Color hue(int degrees) {
    // A channel is full within 60 degrees of its peak and reaches 0 at 120. The sum and modulo
    // measure the short way round the wheel: 350 degrees against peak 0 gives 890 % 360 - 180 =
    // -10, a distance of 10.
    const auto channel = [degrees](int peak) {
        const int distance = std::abs((degrees - peak + 540) % 360 - 180);
        return std::clamp(float(120 - distance) / 60, 0.0f, 1.0f);
    };
    return {channel(0), channel(120), channel(240), 1};
}

} // namespace

// frameCount() reads _animFrames, so that member must stay declared before _startFrame. The inner
// std::max keeps the clamp's upper bound at 0 when there are no frames.
FASprite::FASprite(std::string_view elementPrefix, float frameTime, bool loop, int startFrame)
    : Sprite(Element()),
      looping(loop),
      removeOnCompletion(!loop),
      _animFrames(atlases().frames(elementPrefix)),
      _frameTime(frameTime),
      _startFrame(std::clamp(startFrame - 1, 0, std::max(frameCount() - 1, 0))) {
    setUpdates(Updates::WhileVisible);
    if (_animFrames.empty()) {
        setElementByName(elementPrefix);
        setVisible(element() != nullptr);
    }
    Play();
}

void FASprite::Play() {
    if (_animFrames.empty()) return;
    setVisible(true);
    _timeAlive = 0;
    showFrame(_startFrame);
    FindNextFrame();
}

void FASprite::Reset() {
    _timeAlive = 0;
    _curFrame = _startFrame;
    _nextFrameTime = scene().time() + _frameTime;
}

void FASprite::SetFrame(int f) {
    // With 4 frames, 6 shows frame 2, while 4 and -1 leave the picture alone. The time of the next
    // step does not change.
    if (!_animFrames.empty() && f % frameCount() > 0) showFrame(f % frameCount());
}

void FASprite::showFrame(int frame) {
    _curFrame = frame;
    setElement(_animFrames[std::size_t(frame)]);
}

void FASprite::FindNextFrame() {
    const bool holds = _curFrame == 0 && loopDelayMin > 0;
    _nextFrameTime = scene().time() + (holds ? sharedRandom().range(loopDelayMin, loopDelayMax) : _frameTime);
}

void FASprite::HandleUpdate() {
    _timeAlive += scene().deltaTime();
    if (scene().time() >= _nextFrameTime) {
        if (frameCount() > 1) {
            step();
        } else if (_animFrames.empty() && !looping && removeOnCompletion && _timeAlive > _frameTime) {
            removeFromContainer();
        }
    }
    // This runs after step, so the hue replaces a tint taken from frameColors. With a duration of
    // 720 one degree lasts 2 seconds, and 900 seconds leave a remainder of 180, which is 90
    // degrees.
    if (colorCycleDuration > 0) {
        const float step = colorCycleDuration / 360;
        setColor(hue(int(std::floor(std::fmod(_timeAlive, colorCycleDuration) / step))));
    }
}

void FASprite::step() {
    const int next = _curFrame + 1;
    // The tint uses the number before it wraps: with 4 frames and 5 colours, the return to frame 0
    // takes colour 4.
    if (!frameColors.empty()) setColor(frameColors[std::size_t(next) % frameColors.size()]);

    if (next < frameCount() || looping) {
        showFrame(next < frameCount() ? next : 0);
        FindNextFrame();
    } else if (removeOnCompletion && _timeAlive > _frameTime) {
        removeFromContainer();
    } else {
        setVisible(false);
    }
}

Rect FSpriteExtension::GlobalRect(const Sprite& sprite) {
    const Vec2 position = PXUtils::globalPostion(sprite);
    // A right-anchored sprite lies a whole width to the left of its position, any other half a
    // width.
    const float left = position.x - sprite.width() * (sprite.anchorX() == 1 ? 1 : 0.5f);
    return {left, position.y - sprite.height() / 2, sprite.textureRect().width, sprite.textureRect().height};
}

} // namespace zorvel
