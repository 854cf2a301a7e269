// What a tower costs, by its height and by the length of the player's absence.
#include <malloc.h>

#include <chrono>

#include "Bench.h"
#include "drive/Driver.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "support/Towers.h"

namespace zorvel {
namespace {

constexpr int FRAMES_PER_MINUTE = 3600;

Driver::Options towerOf(std::int64_t floors) {
    return {.save = busyTower(std::size_t(floors)).ToBlock()};
}

void runFrame(Driver& game, IdleRenderer& renderer) {
    game.frames(1);
    ZGame::instance->draw(renderer);
}

/// What the allocator has handed out to every thread and not had back. Unlike the process's resident memory, it
/// does not depend on how earlier benchmarks left the allocator.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// Its memory is the most heap that it holds beyond what was held before it, taken after each second of play.
void AnHourOfPlay(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const double before = heapMegabytes();
    double most = 0;
    Driver game(towerOf(111));
    IdleRenderer renderer;
    Clock::duration slowest{};
    for (auto _ : state) {
        for (int frame = 0; frame < 60 * FRAMES_PER_MINUTE; ++frame) {
            const auto start = Clock::now();
            runFrame(game, renderer);
            if (frame < 10 * FRAMES_PER_MINUTE) slowest = std::max(slowest, Clock::now() - start);
            if (frame % 60 == 0) most = std::max(most, heapMegabytes() - before);
            if (frame == FRAMES_PER_MINUTE) state.counters["heap MB at 1 min"] = most;
        }
    }
    state.counters["heap MB at 1 h"] = most;
    state.counters["slowest ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    state.counters["draw calls"] = renderer.drawCalls;
}

void StartUp(benchmark::State& state) {
    const Driver::Options options = towerOf(111);
    IdleRenderer renderer;
    for (auto _ : state) {
        Driver game(options);
        runFrame(game, renderer);
    }
}

void Frame(benchmark::State& state) {
    Driver game(towerOf(state.range()));
    IdleRenderer renderer;
    game.frames(600);
    for (auto _ : state) runFrame(game, renderer);
}

void load(benchmark::State& state, std::size_t floors, Ticks absence) {
    const std::string text = busyTower(floors).ToBlock();
    Driver game({.host = {.clock = NOON + absence}});
    for (auto _ : state) {
        ZPlayer::load(*PlayerSave::FromBlock(text));
        game.frames(1);
    }
}

void LoadTwelveFloors(benchmark::State& state) {
    load(state, 12, TICKS_PER_HOUR);
}

void LoadAfterAnHour(benchmark::State& state) {
    load(state, 111, TICKS_PER_HOUR);
}

void LoadAfterAYear(benchmark::State& state) {
    load(state, 111, 365 * TICKS_PER_DAY);
}

BENCHMARK(AnHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(111)->Iterations(20'000)->Apply(repeated);
BENCHMARK(LoadTwelveFloors)->Unit(benchmark::kMillisecond)->Apply(repeated);
BENCHMARK(LoadAfterAnHour)->Unit(benchmark::kMillisecond)->Apply(repeated);
BENCHMARK(LoadAfterAYear)->Unit(benchmark::kMillisecond)->Apply(repeated);

const Ratio frames("A frame of 111 floors against one of 10", "Frame/111", "Frame/10", 2);
// The aims leave a tenth or so for noise.
const Ratio loading("Loading a save ten times as long", "LoadAfterAnHour", "LoadTwelveFloors", 11);
const Ratio absence("Catching up a year against an hour", "LoadAfterAYear", "LoadAfterAnHour", 1.1);

} // namespace
} // namespace zorvel
