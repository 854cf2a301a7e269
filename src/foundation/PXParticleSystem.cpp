/*
 * Runs a burst from a pool of fixed size. AddParticle fills a free slot, or recycles a used one,
 * and turns start and end values into rates per second; HandleUpdate moves the live particles and
 * gives spent slots back; draw writes one quad for each live particle. The free list and the
 * particles' remaining times must agree, because draw reserves quads by the first and picks
 * particles by the second.
 */
#include "foundation/PXParticleSystem.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/Scene.h"

namespace zorvel {
namespace {

/// In radians; less than this is drawn upright.
constexpr float LEAST_ROTATION = 0.01f;

} // namespace

// A negative count gives an empty pool, to which AddParticle adds nothing. Otherwise every slot
// starts out on the free list.
PXParticleSystem::PXParticleSystem(int maxParticleCount)
    : _particles(std::size_t(std::max(maxParticleCount, 0))), _free(_particles.size()) {
    std::iota(_free.begin(), _free.end(), 0);
    setUpdates(Updates::OnStage);
}

PXParticleSystem::PXParticle& PXParticleSystem::takeParticle() {
    if (_free.empty()) {
        // Walks backwards through the pool: with 4 slots the first recycled is (0 + 4 - 1) % 4 =
        // 3, then 2. Free slots are also taken from the back, so in a first burst the oldest
        // particle goes first. Adding the size before subtracting keeps the unsigned index from
        // wrapping below 0, and the caller has ruled out an empty pool.
        _lastRecycled = (_lastRecycled + _particles.size() - 1) % _particles.size();
        return _particles[_lastRecycled];
    }
    PXParticle& particle = _particles[_free.back()];
    _free.pop_back();
    return particle;
}

void PXParticleSystem::AddParticle(const PXParticleDefinition& definition) {
    if (_particles.empty() || !definition.element || definition.lifetime <= 0) return;
    _timeRemaining = definition.lifetime;
    if (!_firstElement) _firstElement = definition.element;
    // One draw uses a single texture for the whole system. Checking before takeParticle means that
    // a throw uses up no slot.
    if (definition.element->texture != _firstElement->texture) {
        throw std::logic_error("All elements added to a particle system must be from the same atlas");
    }

    // Growing from scale 1 to 3 over 2 seconds gives 1 per second. The lifetime was checked above,
    // so this never divides by 0.
    const auto perSecond = [&](float start, float end) { return (end - start) / definition.lifetime; };
    const Color from = definition.startColor;
    const Color to = definition.endColor;
    takeParticle() = {
        .timeRemaining = definition.lifetime,
        .position = {definition.x, definition.y},
        .speed = {definition.speedX, definition.speedY},
        .acceleration = {definition.accelX, definition.accelY},
        .rotation = definition.rotation,
        .rotSpeed = definition.rotSpeed,
        .rotAccel = definition.rotAccel,
        .scale = definition.startScale,
        .scaleDeltaPerSecond = perSecond(definition.startScale, definition.endScale),
        .color = from,
        .colorDeltaPerSecond = {perSecond(from.r, to.r), perSecond(from.g, to.g), perSecond(from.b, to.b),
                                perSecond(from.a, to.a)},
        .halfSize = {definition.element->width / 2, definition.element->height / 2},
        .area = definition.element->area,
        .sinScaleY = definition.sinScaleY,
    };
}

void PXParticleSystem::HandleUpdate() {
    const float dt = scene().deltaTime();
    for (PXParticle& p : _particles) {
        if (p.timeRemaining <= 0) continue;
        // A time of exactly 0 marks the slot as free, and the test above then skips it. That way
        // its index enters the free list only once; twice would give one slot to two particles.
        if (p.timeRemaining <= dt) {
            p.timeRemaining = 0;
            _free.push_back(std::size_t(&p - _particles.data()));
            continue;
        }
        p.timeRemaining -= dt;
        // Speed changes before position, so the new speed already moves the particle: speed 10
        // with acceleration 4 over half a second becomes 12 and moves it by 6.
        p.speed = p.speed + p.acceleration * dt;
        p.position = p.position + p.speed * dt;
        p.rotSpeed += p.rotAccel * dt;
        p.rotation += p.rotSpeed * dt;
        p.scale += p.scaleDeltaPerSecond * dt;
        const Color delta = p.colorDeltaPerSecond;
        p.color = {p.color.r + delta.r * dt, p.color.g + delta.g * dt, p.color.b + delta.b * dt,
                   p.color.a + delta.a * dt};
    }
    _timeRemaining -= dt;
    if (_timeRemaining < 0) removeFromContainer();
}

void PXParticleSystem::draw(QuadBatch& batch, const Placement& placement) const {
    // Before the first particle there is no _firstElement, so this return also protects the
    // texture access below.
    if (liveCount() == 0) return;
    const float pixelsPerPoint = screen().displayScale;
    const Transform transform = placement.transform;
    batch.use(*_firstElement->texture, _blend);
    Quad* quad = batch.reserve(std::size_t(liveCount())).data();

    for (const PXParticle& p : _particles) {
        if (p.timeRemaining <= 0) continue;
        const Vec2 half = p.halfSize * (p.scale * pixelsPerPoint);
        // The sine swings between 1 and -1 as the particle moves, one full turn in about 25 points
        // of height, and a negative value turns the picture upside down.
        const float flip = p.sinScaleY ? std::sin(p.position.y * 0.25f) : 1;
        const float angle = p.rotation * RADIANS_PER_DEGREE;
        const bool turned = std::abs(angle) >= LEAST_ROTATION;
        const float sine = turned ? std::sin(angle) : 0;
        const float cosine = turned ? std::cos(angle) : 1;

        // Pixels count downwards.
        const Vec2 right = Vec2{cosine, -sine} * half.x;
        const Vec2 up = Vec2{-sine, -cosine} * (half.y * flip);
        const Vec2 centre = transform(p.position);
        *quad++ = makeQuad(centre - right + up, centre + right + up, centre + right - up, centre - right - up, p.area,
                           toRgba(p.color));
    }
}

} // namespace zorvel
