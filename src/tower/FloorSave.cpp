/*
 * Turns one floor's state into a text block and back. Writing leaves out values that are still at
 * their defaults or do not matter for the floor's type, and reading fills such gaps from the
 * defaults of `FloorSave`. Reading runs through the whole block and decides only at the end
 * whether the record is sound.
 */
#include "tower/FloorSave.h"

#include "catalogue/ZFloorData.h"
#include "foundation/BlockReader.h"

namespace zorvel {
namespace {

constexpr int MOST_STOCK = 2 * rules::orderUnits(FloorSave::HIGHEST_LEVEL, rules::TIERS - 1);

// A slot without a resident keeps its defaults, and its other keys are not looked at.
void readSlot(BlockReader& reader, int index, FloorSave::Slot& slot) {
    const auto resident = reader.find({"f_hml", index});
    if (!resident) return;
    slot.resident = HomletSave::FromBlock(*resident);
    // One unreadable resident spoils the whole floor's record.
    reader.expect(slot.resident.has_value());
    slot.vipType = vipTypeNamed(reader.find({"f_vpt", index}).value_or(""));
    reader.readTime({"f_cot", index}, slot.checkoutTime);
    reader.read({"f_sln", index}, slot.stayHours, 0, rules::stayHours(FloorSave::HIGHEST_LEVEL));
}

} // namespace

// Only the floor's id is required. The ranges protect later use: the id, for one, serves as an
// index into `ZFloorData::info`.
std::optional<FloorSave> FloorSave::FromBlock(std::string_view block) {
    FloorSave save;
    BlockReader reader(block);
    reader.require("f_id");
    reader.read("f_id", save.floorId, 0, ZFloorData::NUM_FLOORS - 1);
    reader.readTime("f_od", save.openDate);
    reader.read("f_sbt", save.level, 1, HIGHEST_LEVEL);
    reader.read("f_si", save.stockingTier, -1, rules::TIERS - 1);
    // The start time counts only while an order runs, and `ToBlock` writes the two together.
    if (save.stockingTier >= 0) reader.readTime("f_st", save.stockingStartTime);
    reader.read("f_fpd", save.lastFreePlayDay, 0);
    reader.read("f_chps", save.chipsSpent, 0);
    reader.read("f_bwon", save.buxWon, 0);
    for (int index = 0; Tier & tier : save.tiers) {
        reader.read({"f_stk", index}, tier.stock, 0, MOST_STOCK);
        reader.readTime({"f_lst", index++}, tier.lastSale);
    }
    for (int index = 0; Slot & slot : save.slots) readSlot(reader, index++, slot);
    return reader.isSound() ? std::optional(save) : std::nullopt;
}

// `floorId` must be a valid index here, as it is not checked.
std::string FloorSave::ToBlock() const {
    using Block::Val;
    const FloorType type = ZFloorData::info[std::size_t(floorId)].type;

    std::string block = Val("f_id", floorId) + Val("f_od", openDate) + Val("f_sbt", level);
    if (stockingTier >= 0) block += Val("f_si", stockingTier) + Val("f_st", stockingStartTime);
    if (type == FloorType::Casino) block += Val("f_fpd", lastFreePlayDay);
    if (chipsSpent > 0) block += Val("f_chps", chipsSpent);
    if (buxWon > 0) block += Val("f_bwon", buxWon);
    for (int i = 0; i < rules::TIERS; ++i) {
        // The tier's index is part of the key, so gaps do no harm: with stocks of 0 and 5 in the
        // first two tiers only index 1 is written, and the other reads back as 0.
        if (tiers[i].stock > 0) block += Val("f_stk", tiers[i].stock, i);
    }
    for (int i = 0; i < rules::TIERS; ++i) {
        if (tiers[i].lastSale > 0) block += Val("f_lst", tiers[i].lastSale, i);
    }
    for (int i = 0; i < rules::LOBBY_PLACES; ++i) {
        const Slot& slot = slots[i];
        // Empty places are skipped, but the rest keep their index and so return to the same place.
        if (!slot.resident) continue;
        block += Val("f_hml", slot.resident->ToBlock(), i);
        if (type == FloorType::Lobby) block += Val("f_vpt", vipTypeName(slot.vipType), i);
        if (type == FloorType::Hotel) block += Val("f_cot", slot.checkoutTime, i) + Val("f_sln", slot.stayHours, i);
    }
    return block;
}

} // namespace zorvel
