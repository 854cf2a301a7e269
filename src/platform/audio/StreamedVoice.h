#pragma once

#include <array>

#include "platform/audio/ClipVoice.h"
#include "platform/audio/OpenAl.h"

namespace zorvel {

/// Feeds its clip to OpenAL a little ahead of the ear, so that starting a long track costs no more than a short one.
class StreamedVoice final : public ClipVoice {
public:
    using ClipVoice::ClipVoice;

private:
    /// Together a second and a half at 44,100 Hz: the longest stall that goes unheard.
    static constexpr std::size_t BUFFER_COUNT = 8;
    static constexpr std::size_t BUFFER_FRAMES = 8192;

    void handleState(State state) override;
    void handleLevels(float volume, float pitch) override;
    bool playOn(double seconds) override;
    /// False when the clip has no more to give.
    bool queueNextPiece();

    /// A ring: buffers come back from the source in the order they were queued.
    std::array<AlBuffer, BUFFER_COUNT> _buffers;
    AlSource _source;
    std::size_t _nextBuffer = 0;
    std::size_t _nextFrame = 0;
};

} // namespace zorvel
