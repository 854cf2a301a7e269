/*
 * Opens OpenAL on the speakers or on a loopback device that renders only on request. Both ways go
 * through `start`, which yields a device only once its context is current. The loopback flag then
 * decides whether suspending has an effect, and `record` needs a loopback device.
 */
#include "platform/audio/AudioDevice.h"

#include <cmath>
#include <stdexcept>

namespace zorvel {

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers() {
    return start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    // clang-format off
    constexpr ALCint FORMAT[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, LOOPBACK_RATE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, // A listener wants to know when the mix clips.
        0};
    // clang-format on
    auto device = start(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT);
    if (!device) throw std::runtime_error("cannot open OpenAL's loopback device");
    device->_isLoopback = true;
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::start(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    std::unique_ptr<AudioDevice> started(new AudioDevice);
    // Owned before the context is made, so a failure below also closes the device.
    started->_device.reset(device);
    started->_context.reset(alcCreateContext(device, attributes));
    if (!started->_context || !alcMakeContextCurrent(started->_context.get())) return nullptr;
    return started;
}

void AudioDevice::setSuspended(bool suspended) {
    // Loopback time already stands still between calls to `record`.
    if (_isLoopback) return;
    if (suspended) {
        alcDevicePauseSOFT(_device.get());
    } else {
        alcDeviceResumeSOFT(_device.get());
    }
}

void AudioDevice::record(double seconds, std::vector<float>& samples) {
    struct Frame {
        float left, right;
    };
    // Rounds to whole frames: 1/60 of a second gives 44100 / 60 = 735.
    std::vector<Frame> mix(std::lround(seconds * LOOPBACK_RATE));
    if (mix.empty()) return;
    alcRenderSamplesSOFT(_device.get(), mix.data(), ALCsizei(mix.size()));
    // Averaging keeps a sound that is equal on both sides at its level.
    for (const Frame frame : mix) samples.push_back((frame.left + frame.right) / 2);
}

} // namespace zorvel
