#pragma once

#include "game/ListPage.h"

namespace zorvel {

/// The feed: the player's posts, newest first.
class ZCHList : public ListPage {
public:
    ZCHList();

    bool hidesTower() const override { return true; }
};

} // namespace zorvel
