/*
 * Times a burst of 50,000 particles through the scene's particle system and through a plain array,
 * so that the cost of the scene shows as a ratio. Both benchmarks seed the generator with 1 and
 * draw speeds and rotation in the same order, so they start from equal values. Each then runs 120
 * frames that end in quads nobody draws. The Ratio finds the two by their registered names, so a
 * renamed function needs its string changed too.
 */
#include <cmath>

#include "Bench.h"
#include "engine/Scene.h"
#include "foundation/PXParticleSystem.h"
#include "foundation/SharedArt.h"
#include "platform/HeadlessHost.h"

namespace zorvel {
namespace {

/// The largest casino win.
constexpr int PARTICLES = 50'000;
/// The burst's first two seconds, which are then played again.
constexpr int FRAMES = 120;
constexpr float DT = 1.0f / 60;

void ParticleFrames(benchmark::State& state) {
    const auto machine = HeadlessHost::create({});
    Scene world(3);
    loadSharedArt();
    const auto system = world.addStage().add<PXParticleSystem>(PARTICLES);
    IdleRenderer renderer;

    PXParticleDefinition note("bux_single");
    note.lifetime = 5;
    note.sinScaleY = true;
    note.endScale = 2;
    note.accelY = -75;
    note.rotSpeed = 10;
    for (auto _ : state) {
        EngineRandom random(1);
        for (int i = 0; i < PARTICLES; ++i) {
            note.speedX = random.range(-150.0f, 150.0f);
            note.speedY = random.range(-150.0f, 150.0f);
            note.rotation = random.range(0.0f, 360.0f);
            system->AddParticle(note);
        }
        for (int frame = 0; frame < FRAMES; ++frame) {
            world.beginFrame({});
            world.draw(renderer);
        }
    }
}

/// The same arithmetic with no scene around it.
void BareLoop(benchmark::State& state) {
    struct Dot {
        float x, y, speedX, speedY, rotation;
        float life = 5, scale = 1, accelX = 0, accelY = -75, rotSpeed = 10, rotAccel = 0;
        float color[4] = {1, 1, 1, 1}, fade[4] = {};
    };
    std::vector<Dot> dots(PARTICLES);
    std::vector<Quad> quads(PARTICLES);
    for (auto _ : state) {
        EngineRandom random(1);
        for (Dot& dot : dots) {
            // Braces evaluate left to right, which keeps the draws in the order of ParticleFrames.
            // The members not given go back to their defaults, so life is 5 again in each
            // iteration.
            dot = {0, 0, random.range(-150.0f, 150.0f), random.range(-150.0f, 150.0f), random.range(0.0f, 360.0f)};
        }
        for (int frame = 0; frame < FRAMES; ++frame) {
            Quad* quad = quads.data();
            for (Dot& d : dots) {
                // Life falls from 5 to 3 in 120 frames, so no dot dies and the loop needs no test
                // for it.
                d.life -= DT;
                // Speed changes before position: with accelY at -75, the first frame takes 1.25
                // off speedY and then moves by the new speed.
                d.x += (d.speedX += d.accelX * DT) * DT;
                d.y += (d.speedY += d.accelY * DT) * DT;
                d.rotation += (d.rotSpeed += d.rotAccel * DT) * DT;
                // Growing from 1 to 2 over a life of 5 is 0.2 a second.
                d.scale += 0.2f * DT;
                for (int channel = 0; channel < 4; ++channel) d.color[channel] += d.fade[channel] * DT;

                const float sine = std::sin(d.rotation * RADIANS_PER_DEGREE);
                const float cosine = std::cos(d.rotation * RADIANS_PER_DEGREE);
                const Vec2 right = Vec2{cosine, -sine} * (13.5f * d.scale);
                const Vec2 up = Vec2{-sine, -cosine} * (9 * d.scale * std::sin(d.y * 0.25f));
                const Vec2 at{270 + 3 * d.x, 480 - 3 * d.y};
                *quad++ = makeQuad(at - right + up, at + right + up, at + right - up, at - right - up, {},
                                   toRgba({d.color[0], d.color[1], d.color[2], d.color[3]}));
            }
            benchmark::DoNotOptimize(quads.data());
        }
    }
}

BENCHMARK(ParticleFrames)->Unit(benchmark::kMillisecond)->MinTime(1)->Apply(repeated);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->MinTime(1)->Apply(repeated);
const Ratio particles("50,000 particles against a bare loop", "ParticleFrames", "BareLoop", 4);

} // namespace
} // namespace zorvel
