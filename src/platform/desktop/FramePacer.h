#pragma once

#include <algorithm>
#include <cmath>

namespace zorvel {

/// Deals out 60 frames a second whatever the display does. Times are seconds on any steady clock.
class FramePacer {
public:
    static constexpr double FRAME_TIME = 1.0 / 60;
    /// Slow drawing is made up for by running this many frames to a picture; the rest of a stall is let go.
    static constexpr int MAX_FRAMES_AT_ONCE = 4;

    /// The first frame is due at once.
    explicit FramePacer(double now) : _nextFrame(now) {}

    /// How many frames to run now.
    int takeFrames(double now) {
        if (now < _nextFrame) return 0;
        const double due = std::floor((now - _nextFrame) / FRAME_TIME) + 1;
        _nextFrame += due * FRAME_TIME;
        return int(std::min<double>(due, MAX_FRAMES_AT_ONCE));
    }

    double timeToNextFrame(double now) const { return std::max(0.0, _nextFrame - now); }

private:
    double _nextFrame;
};

} // namespace zorvel
