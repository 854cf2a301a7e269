#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/PlayerSave.h"

/// Where the game's save lives in the preferences. No text stored here is ever lost to damage.
namespace zorvel::SaveStore {

inline constexpr std::string_view SAVE_KEY = "zorvel";
/// A copy of the last save that loaded.
inline constexpr std::string_view LAST_GOOD_KEY = "zorvel_last_good";
/// Followed by 1, 2, 3 ...: each text that would not load.
inline constexpr std::string_view DAMAGED_KEY = "zorvel_damaged";

struct Loaded {
    /// None for a new game.
    std::optional<PlayerSave> save;
    /// The stored text would not load and has been put aside; `save` is then the last one that did.
    bool wasDamaged = false;
};

Loaded load();
void store(std::string text);
/// Makes the stored save the one to fall back on.
void markGood();
/// Keeps a text that would not load under the first free key of `prefix` followed by 1, 2, 3 ..., or where it
/// already is.
void putAside(std::string_view prefix, const std::string& text);

} // namespace zorvel::SaveStore
