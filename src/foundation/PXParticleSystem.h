#pragma once

#include <string_view>
#include <vector>

#include "engine/Atlas.h"
#include "engine/Color.h"
#include "engine/Node.h"

namespace zorvel {

/// The kinds of burst that a dialog or the tower can be asked for.
enum class ZParticleEffect { None, Confetti, BuxRain, CoinRain, Fireworks, FireworkBux, FireworkChip, ChipRain };

inline constexpr Color CONFETTI_COLORS[] = {colors::BLUE, colors::CYAN,  colors::GREEN, colors::MAGENTA,
                                            colors::RED,  colors::WHITE, colors::YELLOW};

/// How a particle starts. Units are points, seconds and counter-clockwise degrees.
struct PXParticleDefinition {
    explicit PXParticleDefinition(Element picture) : element(std::move(picture)) {}
    explicit PXParticleDefinition(std::string_view elementName) { SetElementByName(elementName); }

    void SetElementByName(std::string_view elementName) { element = atlases().get(elementName); }

    Element element;
    float lifetime = 1;
    float x = 0, y = 0, rotation = 0;
    float speedX = 0, speedY = 0;
    float accelX = 0, accelY = 0;
    float rotSpeed = 0, rotAccel = 0;
    float startScale = 1, endScale = 1;
    Color startColor, endColor;
    /// Makes the particle flip as it falls, like paper.
    bool sinScaleY = false;
};

/// A burst of particles, drawn as one run of quads. It removes itself when the particle added last has run out.
///
/// Only the particles' centres follow the containers: their size, rotation and alpha are their own.
class PXParticleSystem : public Node {
public:
    explicit PXParticleSystem(int maxParticleCount);

    void setBlend(Blend blend) { _blend = blend; }

    /// Cuts an old particle's life short when all are in use. A definition without a picture or a lifetime adds
    /// nothing; a picture from another atlas than the first one's throws `std::logic_error`.
    void AddParticle(const PXParticleDefinition& definition);
    int liveCount() const { return int(_particles.size() - _free.size()); }

protected:
    void HandleUpdate() override;
    void draw(QuadBatch& batch, const Placement& placement) const override;

private:
    struct PXParticle {
        float timeRemaining = 0; // 0 while it is free
        Vec2 position, speed, acceleration;
        float rotation, rotSpeed, rotAccel;
        float scale, scaleDeltaPerSecond;
        Color color, colorDeltaPerSecond;
        Vec2 halfSize;
        TextureArea area;
        bool sinScaleY;
    };

    PXParticle& takeParticle();

    std::vector<PXParticle> _particles;
    std::vector<std::size_t> _free;
    std::size_t _lastRecycled = 0;
    float _timeRemaining = 0;
    Element _firstElement;
    Blend _blend = Blend::Normal;
};

} // namespace zorvel
