#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Renderer.h"

namespace zorvel {

/// Takes a frame's quads and draws none, so that only the game's own work is timed.
struct IdleRenderer : Renderer {
    std::unique_ptr<Texture> createTexture(const Image&) override { return nullptr; }
    void clear(Rgba) override { drawCalls = 0; }
    void draw(const Texture&, Blend, std::span<const Quad> quads) override {
        benchmark::DoNotOptimize(quads.data());
        ++drawCalls;
    }
    Image capture() override { return {}; }

    int drawCalls = 0;
};

/// How often a benchmark of a ratio runs, so that the ratio is taken from medians rather than from one noisy run.
constexpr int RATIO_REPETITIONS = 5;

/// Repeats a benchmark of a ratio and shows only its statistics: `BENCHMARK(Frame)->Apply(repeated)`.
inline void repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(RATIO_REPETITIONS)->DisplayAggregatesOnly();
}

/// Declared beside two benchmarks, it has the ratio of their median times printed at the end of the run. Both
/// benchmarks must be `repeated`.
struct Ratio {
    /// Real time is for work that other threads do; the benchmarks must then use real time too.
    enum class Clock { Cpu, Real };

    Ratio(std::string title, std::string measured, std::string reference, double aim, Clock clock = Clock::Cpu);
};

} // namespace zorvel
