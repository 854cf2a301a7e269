#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "tower/FloorSave.h"

namespace zorvel {

class ZHomlet;

/// A friend's tower, as far as a visitor sees it.
struct ZFriend {
    int roofId = 0, liftId = 0;
    /// From the ground up, with the empty slot last.
    std::vector<FloorSave> floors;

    /// From the friend's save text; none when that cannot be read.
    static std::optional<ZFriend> FromBlock(std::string_view block);

    /// Opens that friend's tower, from a copy of the last four hours or else from the service, or says why not.
    static void VisitFriend(const std::string& name, const std::string& code);
    /// The code of the friend who is being visited; empty at home.
    static std::string visitingId();
    /// Sends that friend, if there is one, a chip for a play on the casino floor.
    static void tipHost(int floorId);
};

/// The resident that "seed|costume" describes; null when it describes none.
Ref<ZHomlet> makeAvatar(std::string_view text);
/// Null when the player has chosen none.
Ref<ZHomlet> makeOwnAvatar();

} // namespace zorvel
