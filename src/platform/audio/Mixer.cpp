/*
 * Effects are decoded whole, kept in buffers by path, and played on a fixed set of reusable
 * sources. A play request finds or loads the buffer, picks a source and starts it. The two long
 * voices do not use these slots and move on through `advance`.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace zorvel {

void Mixer::playEffect(std::string_view path, float volume) {
    _library.onStart(path);
    const AlBuffer* buffer = effect(path);
    if (!buffer) return;

    EffectSlot& slot = spareSlot();
    slot.started = ++_effectCount;
    // A slot taken while still sounding must stop first: OpenAL refuses a new AL_BUFFER on a
    // playing source.
    slot.source.reset();
    alSourcei(slot.source.id(), AL_BUFFER, ALint(buffer->id()));
    alSourcef(slot.source.id(), AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcePlay(slot.source.id());
}

void Mixer::stopEffects() {
    for (EffectSlot& slot : _slots) slot.source.reset();
}

void Mixer::unloadEffects() {
    // OpenAL will not delete a buffer that is still attached to a source, so the sources let go
    // first.
    stopEffects();
    _effects.clear();
}

void Mixer::setMasterVolume(float volume) {
    _masterVolume = volume;
    alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void Mixer::advance(double seconds) {
    _loop.advance(seconds);
    _music.advance(seconds);
}

const AlBuffer* Mixer::effect(std::string_view path) {
    const auto [entry, isNew] = _effects.try_emplace(std::string(path));
    std::optional<AlBuffer>& buffer = entry->second;
    // Only a path's first request opens the clip. A miss leaves an empty entry, so later requests
    // get null without another look.
    if (auto clip = isNew ? _library.open(path) : std::nullopt) {
        std::vector<StereoFrame> frames(clip->frameCount());
        frames.resize(clip->read(0, frames));
        buffer.emplace().fill(frames, clip->rate());
    }
    return buffer ? &*buffer : nullptr;
}

Mixer::EffectSlot& Mixer::spareSlot() {
    const auto silent = std::ranges::find_if(_slots, [](const EffectSlot& slot) { return !slot.source.isPlaying(); });
    return silent != _slots.end() ? *silent : *std::ranges::min_element(_slots, {}, &EffectSlot::started);
}

} // namespace zorvel
