/*
 * Spins one slot reel, settles it on an icon and tells which icon faces the front. spin sets a
 * speed and a random angle, then repeated calls of step slow the reel, stop it below
 * STOPPING_SPEED and ease it into place. placeIcons turns the angle into sprite scales, and
 * frontIcon reads those scales, so the picture and the result agree.
 */
#include "casino/Reel.h"

#include <cmath>
#include <numeric>

#include "casino/CasinoRules.h"
#include "engine/Random.h"
#include "foundation/PXSoundManager.h"

namespace zorvel {
namespace {

// In degrees and seconds.
constexpr float DECELERATION = 250;
constexpr float STOPPING_SPEED = 900;
constexpr float RESTING_STEP = 0.1f;

} // namespace

std::string slotIconName(int icon) {
    return "sloticon" + std::to_string(icon) + "_";
}

Reel::Reel(std::string_view background, int iconCount) : _background(add<Sprite>(background)) {
    std::vector<int> left(std::size_t(iconCount), 0);
    std::iota(left.begin(), left.end(), 0);
    while (!left.empty()) {
        const int number = sharedRandom().pick(left);
        std::erase(left, number);
        _icons.push_back({number, add<FASprite>(slotIconName(number))});
    }
    placeIcons();
}

void Reel::spin(float speed) {
    _speed = speed;
    _angle = sharedRandom().range(0.0f, 360.0f);
    _atRest = false;
}

void Reel::step(float seconds) {
    const float before = _angle;
    if (_speed > 0) {
        _angle = std::fmod(_angle + _speed * seconds, 360.0f);
        _speed -= DECELERATION * seconds;
        if (_speed < STOPPING_SPEED) {
            _speed = 0;
            PXSoundManager::PlaySound("Slots/stop");
            Voice& whirr = PXSoundManager::loopSource();
            // Each reel that stops takes a third of full volume, so the third stop silences the
            // loop.
            whirr.setVolume(std::max(whirr.volume() - 1.0f / slots::NumReels, 0.0f));
        }
    }
    if (_speed == 0) {
        // Halves the distance to the nearest icon: with icons 60 degrees apart, 100 goes to 110
        // and then 115. The reel counts as at rest once a step moves it less than 0.1.
        _angle += (iconAngle() * std::nearbyint(_angle / iconAngle()) - _angle) / 2;
        _atRest = std::abs(_angle - before) < RESTING_STEP;
    }
    placeIcons();
}

void Reel::placeIcons() {
    float angle = _angle;
    for (const Icon& icon : _icons) {
        // 1 at the front and below 0 on the far side, where the icon is hidden.
        const float facing = std::cos(angle * RADIANS_PER_DEGREE);
        icon.sprite->setScaleY(facing);
        icon.sprite->setY(-std::sin(angle * RADIANS_PER_DEGREE) * _background->height() / 2);
        icon.sprite->setVisible(facing >= 0);
        angle += iconAngle();
    }
}

int Reel::frontIcon() const {
    return std::ranges::max(_icons, {}, [](const Icon& icon) { return icon.sprite->scaleY(); }).number;
}

} // namespace zorvel
