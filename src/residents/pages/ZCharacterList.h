#pragma once

#include "game/ListPage.h"

namespace zorvel {

/// The special characters to collect; those not found yet are silhouettes.
class ZCharacterList : public ListPage {
public:
    ZCharacterList();
};

} // namespace zorvel
