#pragma once

#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/audio/OpenAl.h"

namespace zorvel {

/// An OpenAL device with the current context. There is one at a time.
class AudioDevice {
public:
    static constexpr int LOOPBACK_RATE = 44'100;

    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> openSpeakers();
    /// A device whose time passes only in `record`.
    static std::unique_ptr<AudioDevice> openLoopback();

    ~AudioDevice() { alcMakeContextCurrent(nullptr); }

    void setSuspended(bool suspended);
    /// Runs a loopback device for that long and appends its mix, in mono.
    void record(double seconds, std::vector<float>& samples);

private:
    AudioDevice() = default;
    static std::unique_ptr<AudioDevice> start(ALCdevice* device, const ALCint* attributes);

    Handle<ALCdevice, alcCloseDevice> _device;
    Handle<ALCcontext, alcDestroyContext> _context;
    bool _isLoopback = false;
};

} // namespace zorvel
