#pragma once

#include "platform/Audio.h"

namespace zorvel {

/// The host's side of the sound.
class AudioOutput : public Audio {
public:
    /// Called after every frame, with the frame's time.
    virtual void advance(double seconds) = 0;
    /// Holds every sound where it is while the game is paused.
    virtual void setSuspended(bool suspended) = 0;
};

} // namespace zorvel
