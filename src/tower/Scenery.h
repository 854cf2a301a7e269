#pragma once

#include <span>
#include <string_view>

#include "catalogue/AnimationRecord.h"
#include "engine/Sprite.h"

namespace zorvel {

/// The picture of a room, a lift car or a roof with its animations, and a layer for people between those behind and
/// those in front. The origin is the picture's bottom left corner.
class Scenery : public Node {
public:
    Scenery(std::string_view backgroundElement, std::span<const AnimationRecord> animations);

    const Ref<Sprite> background;
    const Ref<Node> backLayer = add<Node>();
    const Ref<Node> peopleLayer = add<Node>();
    const Ref<Node> frontLayer = add<Node>();
};

} // namespace zorvel
