/*
 * Keeps a clip's state and playing time, and passes each change of state or level to the hooks.
 * The owner must call `advance`, which stops a clip that has run out.
 */
#include "platform/audio/ClipVoice.h"

#include <algorithm>

namespace zorvel {

void ClipVoice::load(std::string_view path) {
    // Stops first, so that `handleState` runs while the old clip is still there.
    stop();
    _path = path;
    _clip = _library.open(path);
}

void ClipVoice::unload() {
    stop();
    _path.clear();
    _clip.reset();
}

void ClipVoice::play() {
    // A paused voice keeps its position and is not reported as a new start.
    if (_state != State::Paused) {
        stop();
        _secondsPlayed = 0;
        if (!_path.empty()) _library.onStart(_path);
    }
    if (_clip) enter(State::Playing);
}

void ClipVoice::pause() {
    if (isPlaying()) enter(State::Paused);
}

void ClipVoice::setVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    handleLevels(_volume, _pitch);
}

void ClipVoice::setPitch(float pitch) {
    _pitch = std::max(pitch, 0.0f);
    handleLevels(_volume, _pitch);
}

void ClipVoice::advance(double seconds) {
    if (isPlaying() && !playOn(seconds)) stop();
}

bool ClipVoice::playOn(double seconds) {
    // Pitch scales the time: at 2, a 3-second clip ends after 1.5 seconds.
    _secondsPlayed += seconds * _pitch;
    return repeats() || _secondsPlayed < _clip->seconds();
}

void ClipVoice::enter(State state) {
    _state = state;
    handleState(state);
}

} // namespace zorvel
