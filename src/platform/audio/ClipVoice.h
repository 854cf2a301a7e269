#pragma once

#include <string>

#include "platform/Audio.h"
#include "platform/audio/ClipLibrary.h"

namespace zorvel {

/// A voice that makes no sound but keeps time, so that its clip ends when it would have. One that is heard adds the
/// sound through the hooks.
class ClipVoice : public Voice {
public:
    enum class Repeat { No, Yes };

    ClipVoice(const ClipLibrary& library, Repeat repeat) : _library(library), _repeat(repeat) {}

    void load(std::string_view path) final;
    void unload() final;
    bool hasClip() const final { return _clip.has_value(); }

    void play() final;
    void pause() final;
    void stop() final { enter(State::Stopped); }
    bool isPlaying() const final { return _state == State::Playing; }

    float volume() const final { return _volume; }
    void setVolume(float volume) final;
    void setPitch(float pitch) final;

    void advance(double seconds);

protected:
    enum class State { Stopped, Playing, Paused };

    WavFile& clip() { return *_clip; }
    bool repeats() const { return _repeat == Repeat::Yes; }

    virtual void handleState(State) {}
    virtual void handleLevels(float /*volume*/, float /*pitch*/) {}
    /// Moves a playing voice on; false when its clip has ended.
    virtual bool playOn(double seconds);

private:
    void enter(State state);

    const ClipLibrary& _library;
    Repeat _repeat;
    std::string _path;
    std::optional<WavFile> _clip;
    State _state = State::Stopped;
    double _secondsPlayed = 0;
    float _volume = 1;
    float _pitch = 1;
};

} // namespace zorvel
