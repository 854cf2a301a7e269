#pragma once

#include "game/ListPage.h"

namespace zorvel {

/// Plays the picture that a post links to, enlarged.
class ZSpriteViewPage : public ZPage {
public:
    ZSpriteViewPage(std::string_view elem, float ftime) {
        addChild(makeBackdrop(colors::WHITE));
        add<TitleBar>("chatterly media viewer");
        addAt<FASprite>({0, 11}, elem, ftime)->setScale(4);
    }
};

} // namespace zorvel
