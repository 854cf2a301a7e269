#pragma once

#include <cstdint>
#include <vector>

#include "bake/audio/Statement.h"

namespace zorvel::bake::audio {

/// A tone or a band of noise with an envelope. Times are in seconds; docs/sound.md explains each option.
struct Layer {
    bool isNoise = false;
    std::vector<double> harmonics;
    double level = 1;

    double ratio = 1;
    double hz = 0; ///< 0 follows the note.
    double bend = 0;
    double bendTime = 0.05;
    double glide = 0;

    double delay = 0;
    double attack = 0.001;
    double decay = 0;   ///< 0 never fades.
    double release = 0; ///< 0 rings on after the note.

    double rate = 5;
    double vibrato = 0;
    double tremolo = 0;

    double fm = 0;
    double fmRatio = 1;
    double fmDecay = 0;

    double q = 1;
    double grains = 0;
};

/// An instrument or a noise: layers that sound together.
struct Patch {
    std::vector<Layer> layers;

    static Patch read(const Block& block);

    /// One note in mono, from its start until it has died away. `pitch` is in semitones, with 69 at 440 Hz; each
    /// `take` has its own noise.
    std::vector<float> play(int pitch, double seconds, uint32_t take) const;
};

} // namespace zorvel::bake::audio
