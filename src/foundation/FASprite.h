#pragma once

#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace zorvel {

/// A sprite that steps through the pictures `prefix`1, `prefix`2 ... while it is shown. Without such a series it shows
/// the picture `prefix` as a still, and without that it is invisible.
class FASprite : public Sprite {
public:
    static constexpr float DEFAULT_FRAME_TIME = 0.0625f;

    /// `startFrame` counts from 1. One that does not loop removes itself when it has played.
    explicit FASprite(std::string_view elementPrefix, float frameTime = DEFAULT_FRAME_TIME, bool loop = true,
                      int startFrame = 1);

    bool looping;
    /// When false, a sprite that has played only hides, until the next `Play`.
    bool removeOnCompletion;
    /// With a minimum above 0, each loop begins by holding the first frame for a random time in this range.
    float loopDelayMin = 0, loopDelayMax = 0;
    /// Seconds for one turn of the hue wheel; 0 for none.
    float colorCycleDuration = 0;
    /// A tint for each step, taken in turn.
    std::vector<Color> frameColors;

    /// A change counts from the next step.
    float frameTime() const { return _frameTime; }
    void setFrameTime(float seconds) { _frameTime = seconds; }

    /// Shows the sprite and starts again.
    void Play();
    void Stop() { setVisible(false); }
    /// Goes back to the start frame's number without showing it yet.
    void Reset();
    /// Shows frame `f` (from 0) modulo the frame count, unless that is 0 or less.
    void SetFrame(int f);

protected:
    void HandleUpdate() override;

private:
    int frameCount() const { return int(_animFrames.size()); }
    void showFrame(int frame);
    void FindNextFrame();
    void step();

    std::vector<Element> _animFrames;
    float _frameTime;
    int _startFrame;
    int _curFrame = 0;
    double _nextFrameTime = 0;
    /// Seconds shown, summed in single precision as the hue cycle expects.
    float _timeAlive = 0;
};

namespace FSpriteExtension {
/// The sprite's rectangle around `PXUtils::globalPostion`, for one that is centred or anchored at its right edge.
Rect GlobalRect(const Sprite& sprite);
} // namespace FSpriteExtension

} // namespace zorvel
