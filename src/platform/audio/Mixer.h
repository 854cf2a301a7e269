#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/StreamedVoice.h"

namespace zorvel {

/// Sound through OpenAL. The device must outlive it.
class Mixer final : public AudioOutput {
public:
    Mixer(AudioDevice& device, ClipLibrary library) : _device(device), _library(std::move(library)) {}

    void playEffect(std::string_view path, float volume) override;
    void stopEffects() override;
    void unloadEffects() override;

    Voice& loop() override { return _loop; }
    Voice& music() override { return _music; }

    float masterVolume() const override { return _masterVolume; }
    void setMasterVolume(float volume) override;

    void advance(double seconds) override;
    void setSuspended(bool suspended) override { _device.setSuspended(suspended); }

private:
    static constexpr std::size_t EFFECTS_AT_ONCE = 32;

    struct EffectSlot {
        AlSource source;
        /// The count of effects when its own began.
        std::uint64_t started = 0;
    };

    /// Null for a missing clip.
    const AlBuffer* effect(std::string_view path);
    /// A silent slot, or else the one that has played longest.
    EffectSlot& spareSlot();

    AudioDevice& _device;
    ClipLibrary _library;
    std::map<std::string, std::optional<AlBuffer>> _effects;
    std::array<EffectSlot, EFFECTS_AT_ONCE> _slots;
    std::uint64_t _effectCount = 0;
    StreamedVoice _loop{_library, ClipVoice::Repeat::Yes};
    StreamedVoice _music{_library, ClipVoice::Repeat::No};
    float _masterVolume = 1;
};

} // namespace zorvel
