#include "bake/audio/Room.h"

#include <algorithm>
#include <array>

namespace zorvel::bake::audio {
namespace {

constexpr double ECHO_SECONDS = 1.4; // to fall by 60 dB
constexpr float BRIGHTNESS = 0.55f;
constexpr float BASS_CUT = 0.035f; // keeps what is below 250 Hz dry, where an echo is only mud
constexpr float DIFFUSION = 0.62f;
constexpr float WET = 0.42f;

// In samples. They are prime, so that no two echoes keep falling together.
constexpr std::array<size_t, 4> DIFFUSER_LENGTHS{139, 241, 373, 563};
constexpr std::array<size_t, 8> PATH_LENGTHS{1031, 1277, 1489, 1753, 2017, 2311, 2663, 3041};

// No delay is shorter than a batch, so each stage can work through a whole batch by itself.
constexpr size_t BATCH = 128;
using Batch = std::array<float, BATCH>;

class Delay {
public:
    explicit Delay(size_t length) : _samples(length) {}

    void read(Batch& batch) const {
        const size_t first = std::min(BATCH, _samples.size() - _at);
        std::copy_n(_samples.data() + _at, first, batch.data());
        std::copy_n(_samples.data(), BATCH - first, batch.data() + first);
    }

    void write(const Batch& batch) {
        const size_t first = std::min(BATCH, _samples.size() - _at);
        std::copy_n(batch.data(), first, _samples.data() + _at);
        std::copy_n(batch.data() + first, BATCH - first, _samples.data());
        _at = (_at + BATCH) % _samples.size();
    }

private:
    std::vector<float> _samples;
    size_t _at = 0;
};

/// A feedback delay network behind a chain of all-pass filters.
class Room {
public:
    Room() {
        for (size_t length : DIFFUSER_LENGTHS) _diffusers.emplace_back(length);
        for (size_t length : PATH_LENGTHS) {
            const double kept = gainOf(-60 * static_cast<double>(length) / SAMPLE_RATE / ECHO_SECONDS);
            _paths.push_back({.delay = Delay(length), .kept = static_cast<float>(kept)});
        }
    }

    void add(Frame* frames, float wet) {
        Batch feed = diffused(frames);
        std::array<Batch, 2> sides{};
        for (size_t p = 0; p < _paths.size(); ++p) _paths[p].arrive(sides[p % 2]);

        // Each path gives an equal share to all the others, which loses no energy.
        constexpr float SHARE = 2.0f / PATH_LENGTHS.size();
        const float *left = sides[0].data(), *right = sides[1].data();
        for (size_t i = 0; i < BATCH; ++i) {
            feed[i] -= SHARE * (left[i] + right[i]);
            frames[i].left += wet * left[i];
            frames[i].right += wet * right[i];
        }
        for (Path& path : _paths) path.leave(feed);
    }

private:
    struct Path {
        Delay delay;
        float kept;
        float dulled = 0;
        Batch batch{};

        void arrive(Batch& side) {
            delay.read(batch);
            const float gain = kept;
            float value = dulled, *sum = side.data();
            for (float& sample : batch) {
                value += BRIGHTNESS * (gain * sample - value);
                sample = value;
                *sum++ += value;
            }
            dulled = value;
        }

        void leave(const Batch& feed) {
            const float* added = feed.data();
            for (float& sample : batch) sample += *added++;
            delay.write(batch);
        }
    };

    Batch diffused(const Frame* frames) {
        constexpr float FLOOR = 1e-9f; // keeps silence out of the slow subnormal numbers
        Batch batch, held;
        for (size_t i = 0; i < BATCH; ++i) {
            const float treble = (frames[i].left + frames[i].right) / 2 + FLOOR - _bass;
            _bass += BASS_CUT * treble;
            batch[i] = treble + FLOOR;
        }
        for (Delay& diffuser : _diffusers) {
            diffuser.read(held);
            float* delayed = held.data();
            for (float& sample : batch) {
                const float stored = sample + DIFFUSION * *delayed;
                sample = *delayed - DIFFUSION * stored;
                *delayed++ = stored;
            }
            diffuser.write(held);
        }
        return batch;
    }

    std::vector<Delay> _diffusers;
    std::vector<Path> _paths;
    float _bass = 0;
};

} // namespace

void addRoom(Sound& sound, double amount) {
    sound.resize((sound.size() + framesIn(ECHO_SECONDS)) / BATCH * BATCH);
    Room room;
    for (size_t at = 0; at < sound.size(); at += BATCH) room.add(&sound[at], WET * static_cast<float>(amount));
}

} // namespace zorvel::bake::audio
