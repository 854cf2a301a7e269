#pragma once

namespace zorvel {

/// What a floor is for. `None` is the empty slot on top of the tower.
enum class FloorType { None, Food, Retail, Ent, Casino, Hotel, Lobby };

/// The game that a casino floor plays.
enum class FloorSubType { None, Slots, Wheel, Poker, Blackjack };

/// Whether floors of this type employ residents and sell three products.
constexpr bool isBusiness(FloorType type) {
    return type == FloorType::Food || type == FloorType::Retail || type == FloorType::Ent || type == FloorType::Casino;
}

} // namespace zorvel
