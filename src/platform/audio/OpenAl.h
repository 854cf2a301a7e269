#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <span>

#include "platform/audio/WavFile.h"

namespace zorvel {

/// Sound held by OpenAL. It must outlive its use by a source, and not the context.
class AlBuffer {
public:
    AlBuffer() { alGenBuffers(1, &_id); }
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ~AlBuffer() { alDeleteBuffers(1, &_id); }

    ALuint id() const { return _id; }
    void fill(std::span<const StereoFrame> frames, int rate) {
        alBufferData(_id, AL_FORMAT_STEREO16, frames.data(), ALsizei(frames.size_bytes()), rate);
    }

private:
    ALuint _id = 0;
};

/// Plays buffers straight to the left and right speakers, with no placing in space.
class AlSource {
public:
    AlSource() {
        alGenSources(1, &_id);
        alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;
    ~AlSource() { alDeleteSources(1, &_id); }

    ALuint id() const { return _id; }
    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_id, property, &value);
        return value;
    }
    bool isPlaying() const { return get(AL_SOURCE_STATE) == AL_PLAYING; }
    /// Stops and lets go of every buffer.
    void reset() {
        alSourceRewind(_id);
        alSourcei(_id, AL_BUFFER, AL_NONE);
    }

private:
    ALuint _id = 0;
};

} // namespace zorvel
