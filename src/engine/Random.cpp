/*
 * Implements two repeatable generators of 32-bit steps. SubtractiveRandom fills a table from its
 * seed and then replaces one entry a draw; EngineRandom advances a single counter and scrambles
 * it. Every draw changes the state, so the order and number of calls decide all later values.
 */
#include "engine/Random.h"

#include <cstdlib>
#include <limits>

namespace zorvel {
namespace {

constexpr std::int32_t MODULUS = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SEED_CONSTANT = 161'803'398;

// Subtracts unsigned, so that overflow wraps instead of being undefined.
std::int32_t wrappingDifference(std::int32_t a, std::int32_t b) {
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t lifted(std::int32_t value) {
    return value < 0 ? value + MODULUS : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart, so MODULUS stands in. Seeds 5 and -5 give the
    // same sequence.
    std::int32_t a = SEED_CONSTANT - (seed == std::numeric_limits<std::int32_t>::min() ? MODULUS : std::abs(seed));
    std::int32_t b = 1;
    _state[55] = a;
    for (std::size_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so this reaches each of the places 1 to 54 once: 21, 42, 8
        // and so on.
        const std::size_t j = 21 * i % 55;
        _state[j] = b;
        b = lifted(wrappingDifference(a, b));
        a = _state[j];
    }
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 1; i <= 55; ++i) {
            _state[i] = lifted(wrappingDifference(_state[i], _state[1 + (i + 30) % 55]));
        }
    }
}

std::int32_t SubtractiveRandom::next() {
    _front = _front % 55 + 1;
    _back = _back % 55 + 1;
    const std::int32_t difference = wrappingDifference(_state[_front], _state[_back]);
    // MODULUS itself is lowered by one, which keeps nextDouble below 1.
    return _state[_front] = difference == MODULUS ? MODULUS - 1 : lifted(difference);
}

double SubtractiveRandom::nextDouble() {
    return next() * (1.0 / MODULUS);
}

std::uint32_t EngineRandom::next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return std::uint32_t((mixed ^ (mixed >> 31)) >> 32);
}

int EngineRandom::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since high - low can overflow an int. The draw is then scaled: 2^31 with a
    // span of 6 gives 3.
    const auto span = std::uint64_t(std::int64_t(high) - low);
    return int(low + std::int64_t(next() * span >> 32));
}

float EngineRandom::range(float low, float high) {
    // 24 bits fit a float exactly, so the factor stays below 1.
    return low + (high - low) * (float(next() >> 8) * 0x1p-24f);
}

} // namespace zorvel
