#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace zorvel::bake::audio {

constexpr int SAMPLE_RATE = 44100;

/// Full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;
};

using Sound = std::vector<Frame>;

inline size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The greatest sample of either side.
float peak(const Sound& sound);

/// The mean power in decibels below full scale, leaving out deep bass, pauses and tails, as the ear does.
double loudness(const Sound& sound);

/// The bytes of a 16-bit stereo WAV file.
std::string encodeWav(const Sound& sound);

} // namespace zorvel::bake::audio
