#pragma once

#include <span>
#include <string_view>

namespace zorvel {

/// The bounds, in seconds, of the random hold on an animation's first frame between loops.
struct LoopDelay {
    float min = 0;
    float max = 0;
};

/// One looping sprite on a floor, a lift car or a roof, anchored at its bottom-left corner.
struct AnimationRecord {
    std::string_view element; ///< The prefix of its numbered frames, or the name of a still picture.
    int x = 0;                ///< Points from the background's left edge.
    int y = 0;                ///< Its bottom edge lies y + 1 points below the background's top edge.
    float ftime = 1;          ///< Seconds a frame.
    int startframe = 1;       ///< Counted from 1.
    bool frontlayer = false;  ///< Drawn over the residents, not under them.
    bool additive = false;
    float cyclecolor = 0; ///< Seconds for one turn of its hue; 0 keeps the hue still.
    float xscale = 1;     ///< -1 mirrors it, so that it extends to the left of x.
    LoopDelay loopdelay;
};

/// The animations that the art places on a picture, back to front within each layer.
/// Defined in `zorvel_placements`, as are the rows' `anims()`.
std::span<const AnimationRecord> animationsOn(std::string_view picture);

} // namespace zorvel
