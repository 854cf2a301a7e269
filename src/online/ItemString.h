#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/PXParticleSystem.h"

namespace zorvel {

/// What a gift, tip or reward gives: "chip:10", "b:25", "c:5000", "roof:1:7" or "vip:1". A tip has its floor's id as a
/// third field. An unknown kind reads as nothing and gives nothing.
class ItemString {
public:
    /// A casino tip, before the floor's id.
    static constexpr std::string_view friendPlayGiftStr = "chip:1";

    /// None when an amount or id is no number, or an id lies outside its catalogue.
    static std::optional<ItemString> parse(std::string_view text, bool isTip = false);

    /// "2 chips"
    const std::string& parseSyncStr() const { return _words; }
    ZParticleEffect syncStrEffect() const;
    std::string_view parseTipFloorName() const { return _floorName; }
    bool untampers() const { return _untampers; }
    void grantSyncStr() const;

private:
    enum class Kind { Nothing, Chips, Bux, Coins, Roof, Vip };

    Kind _kind = Kind::Nothing;
    /// The amount, or the roof's id.
    int _number = 0;
    std::string _words;
    std::string_view _floorName;
    bool _untampers = false;
};

/// Adds it to the player's roofs, unless it is among them.
void grantRoof(int id);

} // namespace zorvel
