/*
 * Measures stereo sounds held in memory and turns them into WAV bytes. The measurements only read
 * the frames, so they can run in any order. The encoder does no scaling or limiting, so its
 * callers must bring samples within full scale first.
 */
#include "bake/audio/Sound.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace zorvel::bake::audio {
namespace {

// 4410 frames, a tenth of a second.
constexpr size_t LOUDNESS_WINDOW = SAMPLE_RATE / 10;
constexpr double PAUSE_POWER = 0.03; // of the loudest window
constexpr float BASS_HZ = 120;

void appendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

float peak(const Sound& sound) {
    float greatest = 0;
    for (const Frame& frame : sound) {
        const float sample = std::max(std::abs(frame.left), std::abs(frame.right));
        if (sample > greatest) greatest = sample;
    }
    return greatest;
}

double loudness(const Sound& sound) {
    // The share of the gap that the bass followers close per frame: 2π · 120 / 44100, about 0.017.
    // They track slow movement, and subtracting them leaves the rest.
    constexpr float FOLLOW = 2 * std::numbers::pi_v<float> * BASS_HZ / SAMPLE_RATE;
    // The extra window takes the frames left over after the last full one, and gives `max` an
    // element when the sound is empty.
    std::vector<double> powers(sound.size() / LOUDNESS_WINDOW + 1);
    float bassLeft = 0, bassRight = 0;
    size_t at = 0;
    for (const Frame& frame : sound) {
        const float left = frame.left - bassLeft, right = frame.right - bassRight;
        bassLeft += FOLLOW * left;
        bassRight += FOLLOW * right;
        powers[at++ / LOUDNESS_WINDOW] += left * left + right * right;
    }

    const double pause = std::ranges::max(powers) * PAUSE_POWER;
    // Windows of power 100, 50 and 2 give a threshold of 3, so only the last goes. Silence has a
    // threshold of 0, keeps its windows and comes out as minus infinity.
    std::erase_if(powers, [pause](double power) { return power < pause; });
    double sum = 0;
    for (double power : powers) sum += power;
    return 10 * std::log10(sum / static_cast<double>(powers.size() * LOUDNESS_WINDOW * 2));
}

std::string encodeWav(const Sound& sound) {
    constexpr int PCM = 1, CHANNELS = 2, BITS = 16, FRAME_BYTES = CHANNELS * BITS / 8;
    const size_t dataBytes = sound.size() * FRAME_BYTES;

    std::string bytes = "RIFF";
    // The size that follows this field: 36 more header bytes and the samples, so 40 for a single
    // frame.
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, PCM, 2);
    appendLittleEndian(bytes, CHANNELS, 2);
    appendLittleEndian(bytes, SAMPLE_RATE, 4);
    appendLittleEndian(bytes, SAMPLE_RATE * FRAME_BYTES, 4);
    appendLittleEndian(bytes, FRAME_BYTES, 2);
    appendLittleEndian(bytes, BITS, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);

    const size_t headerBytes = bytes.size();
    bytes.resize(headerBytes + dataBytes);
    char* out = bytes.data() + headerBytes;
    const auto put = [&out](float sample) {
        // The cast cuts towards zero, so half a step outwards makes it round: 0.5 becomes 16384,
        // and 1 still ends at 32767.
        const auto value = static_cast<int16_t>(sample * INT16_MAX + std::copysign(0.5f, sample));
        *out++ = static_cast<char>(value);
        *out++ = static_cast<char>(value >> 8);
    };
    for (const Frame& frame : sound) {
        put(frame.left);
        put(frame.right);
    }
    return bytes;
}

} // namespace zorvel::bake::audio
