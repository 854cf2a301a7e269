#pragma once

#include <set>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/ClipVoice.h"

namespace zorvel {

/// Behaves to the game as real sound does, without a device.
class SilentAudio final : public AudioOutput {
public:
    explicit SilentAudio(ClipLibrary library) : _library(std::move(library)) {}

    void playEffect(std::string_view path, float) override {
        if (_effects.emplace(path).second) _library.open(path);
        _library.onStart(path);
    }
    void stopEffects() override {}
    void unloadEffects() override { _effects.clear(); }

    Voice& loop() override { return _loop; }
    Voice& music() override { return _music; }

    float masterVolume() const override { return _masterVolume; }
    void setMasterVolume(float volume) override { _masterVolume = volume; }

    void advance(double seconds) override {
        _loop.advance(seconds);
        _music.advance(seconds);
    }
    void setSuspended(bool) override {}

private:
    ClipLibrary _library;
    /// Those looked for already, so that a miss is reported once.
    std::set<std::string> _effects;
    ClipVoice _loop{_library, ClipVoice::Repeat::Yes};
    ClipVoice _music{_library, ClipVoice::Repeat::No};
    float _masterVolume = 1;
};

} // namespace zorvel
