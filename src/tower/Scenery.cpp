/*
 * Places a picture's animations behind or in front of the people. The three layers are members
 * with initialisers, so they exist, stacked in the order of their declaration, before the
 * constructor's body fills them.
 */
#include "tower/Scenery.h"

#include "foundation/FASprite.h"

namespace zorvel {

Scenery::Scenery(std::string_view backgroundElement, std::span<const AnimationRecord> animations)
    : background(add<Sprite>(backgroundElement, anchors::BOTTOM_LEFT)) {
    for (const AnimationRecord& record : animations) {
        // Records count y downwards from the top: in a picture 48 high, 47 becomes 0.
        const Vec2 corner{float(record.x), background->height() - float(record.y) - 1};
        Node& layer = record.frontlayer ? *frontLayer : *backLayer;
        const auto sprite = layer.addAt<FASprite>(corner, record.element, record.ftime, true, record.startframe);
        sprite->setAnchor(anchors::BOTTOM_LEFT);
        sprite->setScaleX(record.xscale);
        sprite->setBlend(record.additive ? Blend::Additive : Blend::Normal);
        sprite->colorCycleDuration = record.cyclecolor;
        sprite->loopDelayMin = record.loopdelay.min;
        sprite->loopDelayMax = record.loopdelay.max;
    }
}

} // namespace zorvel
