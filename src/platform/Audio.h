#pragma once

#include <string_view>

namespace zorvel {

/// Plays one clip at a time.
class Voice {
public:
    virtual ~Voice() = default;

    /// Stops, lets go of the old clip and takes the one at `path` ("Audio/track_0"). A missing clip leaves none.
    virtual void load(std::string_view path) = 0;
    virtual void unload() = 0;
    virtual bool hasClip() const = 0;

    /// Goes on after `pause`; otherwise starts from the beginning.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    /// Volume (0..1) and pitch (1 is as recorded) start at 1 and outlast the clip.
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setPitch(float pitch) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the clip at `path` ("Audio/coins") once, over whatever plays. Clips, and misses, are remembered.
    virtual void playEffect(std::string_view path, float volume) = 0;
    virtual void stopEffects() = 0;
    virtual void unloadEffects() = 0;

    /// Repeats its clip until it is stopped.
    virtual Voice& loop() = 0;
    /// Plays its clip once.
    virtual Voice& music() = 0;

    virtual float masterVolume() const = 0;
    virtual void setMasterVolume(float volume) = 0;
};

} // namespace zorvel
