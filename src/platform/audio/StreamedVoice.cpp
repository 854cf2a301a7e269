/*
 * Streams a clip through a small ring of buffers on one source. Each `playOn` takes back spent
 * buffers, refills them from the clip's next frames and restarts the source if it was not playing.
 * Stopping empties the queue and rewinds the clip, while pausing keeps both.
 */
#include "platform/audio/StreamedVoice.h"

namespace zorvel {

void StreamedVoice::handleState(State state) {
    switch (state) {
    case State::Stopped:
        _source.reset();
        _nextFrame = 0;
        break;
    case State::Playing: playOn(0); break;
    case State::Paused: alSourcePause(_source.id()); break;
    }
}

void StreamedVoice::handleLevels(float volume, float pitch) {
    alSourcef(_source.id(), AL_GAIN, volume);
    alSourcef(_source.id(), AL_PITCH, pitch);
}

bool StreamedVoice::playOn(double) {
    // Asked first: a source that runs dry after this would play its spent buffers again if it were restarted now.
    const bool wasPlaying = _source.isPlaying();
    for (int spent = _source.get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source.id(), 1, &buffer);
    }
    std::size_t queued = _source.get(AL_BUFFERS_QUEUED);
    while (queued < BUFFER_COUNT && queueNextPiece()) ++queued;

    // This both resumes after a pause and recovers after a stall that drained the queue.
    if (queued > 0 && !wasPlaying) alSourcePlay(_source.id());
    return queued > 0;
}

bool StreamedVoice::queueNextPiece() {
    std::array<StereoFrame, BUFFER_FRAMES> piece;
    std::size_t filled = 0;
    while (filled < piece.size()) {
        // A repeating clip wraps inside a piece, so the loop has no gap. With 10,000 frames, the
        // second piece takes 1,808 from frame 8,192, wraps to 0 and takes 6,384 more.
        if (repeats()) _nextFrame %= clip().frameCount();
        const std::size_t count = clip().read(_nextFrame, std::span(piece).subspan(filled));
        if (count == 0) break;
        _nextFrame += count;
        filled += count;
    }
    if (filled == 0) return false;

    // The count runs on through a stop. That is harmless, because a reset source has freed the
    // whole ring.
    AlBuffer& buffer = _buffers[_nextBuffer++ % BUFFER_COUNT];
    buffer.fill(std::span(piece).first(filled), clip().rate());
    const ALuint id = buffer.id();
    alSourceQueueBuffers(_source.id(), 1, &id);
    return true;
}

} // namespace zorvel
