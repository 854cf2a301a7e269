#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Singleton.h"

namespace zorvel {

/// A named resident who belongs to a floor or a season, gives missions and writes posts.
struct ZCharacter {
    std::string id;
    std::string name;
    /// The figure's frames are "costumes/" + `costume`.
    std::string costume;
    Color skinColor;
    Color shoe;
    /// What they say when a mission of theirs is done.
    std::string missionComplete;
    /// Their season; empty for one who can be collected.
    std::string holiday;
};

/// The special characters, from the resource "Text/characters".
class ZCharacterTable : public Singleton<ZCharacterTable> {
public:
    /// Throws `std::runtime_error` when the resource is missing or malformed.
    ZCharacterTable();

    const std::vector<ZCharacter> characters;

    /// Null when there is none.
    const ZCharacter* characterById(std::string_view characterId) const;
    int unlockableCount() const;
};

} // namespace zorvel
