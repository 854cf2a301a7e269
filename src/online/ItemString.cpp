/*
 * Turns the colon-separated text of a gift, tip or reward into an item that can be worded,
 * celebrated and paid out. The checking happens in parse; the later methods switch on the kind it
 * stored and pass its number on unchanged.
 */
#include "online/ItemString.h"

#include <fmt/core.h>

#include "catalogue/ZRoofData.h"
#include "foundation/Text.h"
#include "game/ZPlayer.h"

namespace zorvel {
namespace {

// Ids count from 0, so with a count of 12, "11" passes while "12" and "-1" give none. This check
// is what lets parse index the catalogues.
std::optional<int> idBelow(int count, std::string_view text) {
    const auto id = parseInt(text);
    return id && *id >= 0 && *id < count ? id : std::nullopt;
}

} // namespace

std::optional<ItemString> ItemString::parse(std::string_view text, bool isTip) {
    const auto fields = split(text, ':');
    const std::string_view kind = fields[0];
    ItemString item;

    if ((kind == "chip" || kind == "b" || kind == "c") && fields.size() >= 2) {
        const auto amount = parseInt(fields[1]);
        if (!amount) return std::nullopt;
        item._kind = kind == "chip" ? Kind::Chips : kind == "b" ? Kind::Bux : Kind::Coins;
        item._number = *amount;
        item._words = withThousands(*amount) + (kind == "chip" ? " chip" : kind == "b" ? " bux" : " coin");
        // "chip:1" reads "1 chip" and "chip:2" reads "2 chips", while bux keeps one form.
        if (kind != "b" && *amount >= 2) item._words += "s";
    } else if (kind == "roof" && fields.size() >= 3) {
        // The id is the third field: "roof:1:7" is roof 7, and the 1 goes unread.
        const auto id = idBelow(ZRoofData::NUM_ROOFS, fields[2]);
        if (!id) return std::nullopt;
        item._kind = Kind::Roof;
        item._number = *id;
        if (*id != 0) item._words = fmt::format("{} roof", ZRoofData::info[std::size_t(*id)].name);
    } else if (kind == "vip") {
        // A bare "vip" gets the words but stays Kind::Nothing, so granting it gives nothing.
        if (fields.size() >= 2) item._kind = Kind::Vip;
        item._words = "the vip package";
    }

    if (fields.size() < 3) return item;
    item._untampers = fields[2] == "untamper";
    if (isTip) {
        // In a tip, "chip:1:4" names floor 4. Id 0 is accepted but leaves the name empty.
        const auto id = idBelow(ZFloorData::NUM_FLOORS, fields[2]);
        if (!id) return std::nullopt;
        if (*id != 0) item._floorName = ZFloorData::info[std::size_t(*id)].name;
    }
    return item;
}

ZParticleEffect ItemString::syncStrEffect() const {
    switch (_kind) {
    case Kind::Nothing: return ZParticleEffect::None;
    case Kind::Bux: return ZParticleEffect::BuxRain;
    case Kind::Coins: return ZParticleEffect::CoinRain;
    // Chips, roofs and the vip package share this one.
    default: return ZParticleEffect::Confetti;
    }
}

void ItemString::grantSyncStr() const {
    switch (_kind) {
    case Kind::Nothing: return;
    case Kind::Chips: return ZPlayer::addChips(_number);
    case Kind::Bux: return ZPlayer::addBux(_number);
    case Kind::Coins: return ZPlayer::addCoins(_number);
    case Kind::Roof: return grantRoof(_number);
    case Kind::Vip: return ZPlayer::setVip(true);
    }
}

void grantRoof(int id) {
    if (std::ranges::count(ZPlayer::roofs(), id) == 0) ZPlayer::roofs().push_back(id);
}

} // namespace zorvel
