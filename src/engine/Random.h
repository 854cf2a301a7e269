#pragma once

#include <array>
#include <cstdint>
#include <iterator>

namespace zorvel {

/// Knuth's subtractive generator. Stored residents are rebuilt from its sequence, which must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// 0 to 2,147,483,646.
    std::int32_t next();
    /// In [0, 1).
    double nextDouble();

    /// In [0, count); `count` must be positive.
    int below(int count) { return next() % count; }
    bool oneIn(int count) { return below(count) == 0; }
    /// In [low, high), or `low` when that is empty.
    int range(int low, int high) { return high > low ? low + below(high - low) : low; }
    float range(float low, float high) { return low + (high - low) * float(nextDouble()); }
    /// One element of a collection that is not empty.
    decltype(auto) pick(const auto& items) { return items[std::size_t(below(int(std::size(items))))]; }

private:
    std::array<std::int32_t, 56> _state{}; // element 0 is not used
    std::size_t _front = 0;
    std::size_t _back = 21;
};

/// A generator that is cheap to reseed and whose first draws are unrelated even for related seeds (SplitMix64). Dream
/// floors, skills and hire costs follow from its sequence, which must never change.
class EngineRandom {
public:
    explicit EngineRandom(std::int32_t seed) { reseed(seed); }

    void reseed(std::int32_t seed) { _state = std::uint32_t(seed); }
    /// In [low, high), or `low` when that is empty.
    int range(int low, int high);
    float range(float low, float high);
    decltype(auto) pick(const auto& items) { return items[std::size_t(range(0, int(std::size(items))))]; }

private:
    std::uint32_t next();

    std::uint64_t _state = 0;
};

/// The running game's generator for chances that need not repeat. It is never reseeded.
SubtractiveRandom& sharedRandom();
/// The running game's generator for particles and costumes. What a seed must reproduce uses one of its own.
EngineRandom& engineRandom();

} // namespace zorvel
