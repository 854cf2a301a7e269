/*
 * Builds the samples of one note by adding up layers of tone and noise. Patch::read turns a block
 * into layers; Patch::play gives each layer a fresh Tone or NoiseBand and hands it to addLayer.
 * That walks through the layer in strides, works out gain and pitch for the end of each and lets
 * the source fill in the samples. The sources carry their phase or filter state from one stride to
 * the next, so strides have to come in order.
 */
#include "bake/audio/Patch.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numbers>

#include "bake/audio/Noise.h"
#include "bake/audio/Sound.h"

namespace zorvel::bake::audio {
namespace {

constexpr double TAU = 2 * std::numbers::pi;
constexpr double HIGHEST_HZ = 0.42 * SAMPLE_RATE;
constexpr size_t STRIDE = 32;          // samples between two looks at the envelopes
constexpr double VIBRATO_ONSET = 0.35; // seconds: players start a note straight

/// From 0 to 1 without a corner. A rise and a fall of the same length add up to 1, which keeps a looped drone level.
double ease(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// What is left at `time` of something that takes `seconds` to fall by 60 dB.
double fade(double time, double seconds) {
    return seconds > 0 ? std::exp(-3 * std::numbers::ln10 * time / seconds) : 1;
}

double lengthOf(const Layer& layer, double held) {
    if (layer.release == 0) return layer.decay;
    // With both set, whichever silences the layer first ends it: a decay of 0.5 and a release of
    // 0.2 give 0.5 for a note held for 1 second, but 0.3 for one held for 0.1.
    return layer.decay == 0 ? held + layer.release : std::min(layer.decay, held + layer.release);
}

double gainAt(const Layer& layer, double time, double held) {
    double gain = layer.level * ease(time / layer.attack) * fade(time, layer.decay);
    // ease gives 0 until the note ends, so this factor is 1 up to `held` and then falls to 0 over
    // the release.
    if (layer.release > 0) gain *= 1 - ease((time - held) / layer.release);
    if (layer.tremolo > 0) gain *= 1 - layer.tremolo * (1 - std::cos(TAU * layer.rate * time)) / 2;
    return gain;
}

double semitonesAt(const Layer& layer, double time) {
    double semitones = layer.glide * time;
    if (layer.bend != 0) semitones += layer.bend * fade(time, layer.bendTime);
    if (layer.vibrato > 0) semitones += layer.vibrato * ease(time / VIBRATO_ONSET) * std::sin(TAU * layer.rate * time);
    return semitones;
}

/// One cycle of a wave. A phase is a fraction of the cycle in 32 bits, so it wraps by itself.
class Cycle {
public:
    static constexpr double TURN = 0x1p32;

    explicit Cycle(std::span<const double> harmonics) {
        // One sample more than the cycle repeats the first, so `at` can read a pair at the very
        // end without wrapping.
        for (size_t i = 0; i <= SIZE; ++i) {
            double sum = 0, multiple = 0;
            for (double level : harmonics) sum += level * std::sin(TAU * ++multiple * static_cast<double>(i) / SIZE);
            _samples[i] = static_cast<float>(sum);
        }
    }

    float at(uint32_t phase) const {
        // The top 10 bits choose the sample and the other 22, shifted up, say how far to go
        // towards the next. Phase 0x80200000 lies halfway between samples 512 and 513.
        const float* pair = &_samples[phase >> (32 - BITS)];
        return pair[0] + (pair[1] - pair[0]) * static_cast<float>(phase << BITS) * 0x1p-32f;
    }

private:
    static constexpr int BITS = 10;
    static constexpr size_t SIZE = 1 << BITS;
    std::array<float, SIZE + 1> _samples;
};

class Tone {
public:
    // Only the harmonics up to HIGHEST_HZ go into the wave: if that is 3.5 times `hz`, the first
    // three. Those above half the sample rate would fold back as false tones.
    Tone(const Layer& layer, double hz)
        : _layer(layer),
          _wave(std::span(layer.harmonics).first(std::min(layer.harmonics.size(), size_t(HIGHEST_HZ / hz)))) {}

    void add(float* out, double time, double hz, float gain, float slope) {
        static const Cycle SINE(std::array{1.0});
        const auto step = static_cast<uint32_t>(hz / SAMPLE_RATE * Cycle::TURN);
        const auto fmStep = static_cast<uint32_t>(std::llround(step * _layer.fmRatio));
        const auto depth = static_cast<float>(_layer.fm * fade(time, _layer.fmDecay) / TAU * Cycle::TURN);
        uint32_t phase = _phase, fmPhase = _fmPhase;
        for (size_t i = 0; i < STRIDE; ++i, gain += slope, phase += step, fmPhase += fmStep) {
            // fm swings the phase in radians, and 20 of them are about 3.2 turns, more than 32
            // bits hold. int64_t keeps such a value; the cast to uint32_t then drops whole turns
            // and lets a negative shift step back.
            const auto shift = depth > 0 ? static_cast<int64_t>(depth * SINE.at(fmPhase)) : 0;
            out[i] += gain * _wave.at(phase + static_cast<uint32_t>(shift));
        }
        _phase = phase;
        _fmPhase = fmPhase;
    }

private:
    const Layer& _layer;
    Cycle _wave;
    uint32_t _phase = 0;
    uint32_t _fmPhase = 0;
};

/// Noise through a state-variable band-pass filter, about as loud as a tone whatever its width.
class NoiseBand {
public:
    NoiseBand(const Layer& layer, uint32_t seed) : _layer(layer), _noise(seed) {}

    void add(float* out, double, double hz, float gain, float slope) {
        constexpr float GRAIN_FADE = 1 - 1 / (0.002f * SAMPLE_RATE);
        const auto g = static_cast<float>(std::tan(TAU / 2 * hz / SAMPLE_RATE));
        const auto damping = static_cast<float>(1 / _layer.q);
        const float scale = 1 / (1 + g * (g + damping));
        // The filter lets its centre through q times as loud, so without this a narrow band would
        // drown out a wide one.
        const float makeUp = std::sqrt(1.5f * damping / (g * scale));
        const auto grainChance = static_cast<float>(_layer.grains / SAMPLE_RATE);
        for (size_t i = 0; i < STRIDE; ++i, gain += slope) {
            float input = _noise.next();
            if (grainChance > 0) {
                // next() is spread evenly from -1 to 1, so its size falls below grainChance about
                // `grains` times a second. Each time a grain starts at a random height, and then
                // it fades.
                _grain = std::abs(_noise.next()) < grainChance ? std::abs(_noise.next()) : _grain * GRAIN_FADE;
                input *= _grain;
            }
            const float band = scale * (_band + g * (input - _low));
            _low += 2 * g * band;
            _band = 2 * band - _band;
            out[i] += gain * makeUp * band;
        }
    }

private:
    const Layer& _layer;
    Noise _noise;
    float _band = 0;
    float _low = 0;
    float _grain = 0;
};

void addLayer(std::vector<float>& samples, const Layer& layer, double hz, double held, auto source) {
    const size_t start = framesIn(layer.delay);
    const size_t strides = framesIn(lengthOf(layer, held)) / STRIDE + 1;
    // The buffer only grows, as an earlier layer may be longer. 100 frames take 4 strides, or 128
    // samples.
    samples.resize(std::max(samples.size(), start + strides * STRIDE));

    float gain = 0;
    for (size_t i = 1; i <= strides; ++i) {
        const double time = static_cast<double>(i * STRIDE) / SAMPLE_RATE;
        // The last stride comes down to 0 whatever the envelope says, since what a decay leaves at
        // -60 dB would otherwise break off with a step.
        const float target = i < strides ? static_cast<float>(gainAt(layer, time, held)) : 0;
        // Bends and glides can lead far away, but the phase step in Tone and the tangent in
        // NoiseBand need a pitch below half the sample rate.
        const double bent = std::clamp(hz * std::exp2(semitonesAt(layer, time) / 12), 1.0, HIGHEST_HZ);
        source.add(&samples[start + (i - 1) * STRIDE], time, bent, gain, (target - gain) / STRIDE);
        gain = target;
    }
}

Layer readLayer(const Statement& statement) {
    Layer layer{.isNoise = statement.keyword() == "noise"};
    if (!layer.isNoise && statement.keyword() != "tone")
        statement.fail(fmt::format("a layer is a 'tone' or a 'noise', not '{}'", statement.keyword()));
    if (layer.isNoise && statement.words.size() > 1) statement.fail("a noise has no harmonics");

    for (const std::string& word : statement.after(1)) layer.harmonics.push_back(statement.number(word, -1, 1));
    if (layer.harmonics.empty()) layer.harmonics = {1};
    statement.readOptions({
        {"level", &layer.level, 0, 10},
        {"ratio", &layer.ratio, 0.1, 50},
        {"hz", &layer.hz, 10, HIGHEST_HZ},
        {"bend", &layer.bend, -60, 60},
        {"bendtime", &layer.bendTime, 0.001, 20},
        {"glide", &layer.glide, -500, 500},
        {"delay", &layer.delay, 0, 10},
        {"attack", &layer.attack, 0.001, 10},
        {"decay", &layer.decay, 0.005, 20},
        {"release", &layer.release, 0.005, 10},
        {"rate", &layer.rate, 0.1, 100},
        {"vibrato", &layer.vibrato, 0, 12},
        {"tremolo", &layer.tremolo, 0, 1},
        {"fm", &layer.fm, 0, 20},
        {"fmratio", &layer.fmRatio, 0.1, 20},
        {"fmdecay", &layer.fmDecay, 0.005, 20},
        {"q", &layer.q, 0.3, 100},
        {"grains", &layer.grains, 1, 5000},
    });
    if (layer.decay == 0 && layer.release == 0) statement.fail("without a decay or a release the layer never ends");
    return layer;
}

} // namespace

Patch Patch::read(const Block& block) {
    block.head.readOptions({});
    if (block.body.empty()) block.head.fail("the patch has no layers");
    Patch patch;
    for (const Statement& statement : block.body) patch.layers.push_back(readLayer(statement));
    return patch;
}

std::vector<float> Patch::play(int pitch, double seconds, uint32_t take) const {
    std::vector<float> samples;
    // Noise layers take the seeds that follow, so the second one of take 3 gets 302. Neighbouring
    // takes share no seed up to 100 noise layers.
    uint32_t seed = take * 100;
    for (const Layer& layer : layers) {
        const double hz = layer.hz > 0 ? layer.hz : layer.ratio * 440 * std::exp2((pitch - 69) / 12.0);
        if (layer.isNoise)
            addLayer(samples, layer, hz, seconds, NoiseBand(layer, ++seed));
        else
            addLayer(samples, layer, hz, seconds, Tone(layer, hz));
    }
    return samples;
}

} // namespace zorvel::bake::audio
