#pragma once

#include <vector>

#include "foundation/FASprite.h"

namespace zorvel {

/// The name of a slot set's icon; an animated one has numbered frames of it.
std::string slotIconName(int icon);

/// One drum of the slot machine, with every icon once in an order of its own. It stands still until it is spun.
class Reel : public Node {
public:
    Reel(std::string_view background, int iconCount);

    Sprite* background() const { return _background; }

    /// From a random angle, at that many degrees a second.
    void spin(float speed);
    /// Slows the drum, stops it and snaps it to the nearest icon.
    void step(float seconds);
    bool isAtRest() const { return _atRest; }
    /// The icon that faces the player.
    int frontIcon() const;

private:
    struct Icon {
        int number;
        Ref<FASprite> sprite;
    };

    float iconAngle() const { return 360 / float(_icons.size()); }
    void placeIcons();

    Ref<Sprite> _background;
    std::vector<Icon> _icons;
    float _angle = 0;
    float _speed = 0;
    bool _atRest = true;
};

} // namespace zorvel
