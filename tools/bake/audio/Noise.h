#pragma once

#include <cstdint>

namespace zorvel::bake::audio {

/// White noise that is the same in every bake.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed * 0x9e3779b9u | 1) {}

    /// From -1 to 1.
    float next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<int32_t>(_state)) * 0x1p-31f;
    }

private:
    uint32_t _state;
};

} // namespace zorvel::bake::audio
