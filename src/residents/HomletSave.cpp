/*
 * Converts a resident's save record to and from block text, and visitor types to and from their
 * saved names. FromBlock insists on the seed alone, since ToBlock leaves out what is at its
 * default.
 */
#include "residents/HomletSave.h"

#include <algorithm>

#include "catalogue/ZFloorData.h"
#include "foundation/BlockReader.h"

namespace zorvel {
namespace {

// In the order of VIPType, because both functions below convert between index and enum value.
constexpr std::string_view VIP_NAMES[] = {"None", "Applicant", "Engineer", "TravelAgent", "Deliveryman", "Bellhop"};

} // namespace

std::string_view vipTypeName(VIPType type) {
    return VIP_NAMES[int(type)];
}

VIPType vipTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(VIP_NAMES, name);
    return found == std::end(VIP_NAMES) ? VIPType::None : VIPType(found - VIP_NAMES);
}

std::optional<HomletSave> HomletSave::FromBlock(std::string_view block) {
    HomletSave save;
    BlockReader reader(block);
    reader.require("h_seed");
    reader.read("h_seed", save.seed);
    reader.read("h_df", save.dreamFloorId, 0, ZFloorData::NUM_FLOORS - 1);
    reader.readText("h_cn", save.costumeName);
    // The key's presence is the whole flag; ToBlock writes it with an empty value.
    save.dreamed = reader.has("!");
    return reader.isSound() ? std::optional(save) : std::nullopt;
}

std::string HomletSave::ToBlock() const {
    std::string block = Block::Val("h_seed", seed);
    if (dreamFloorId > 0) block += Block::Val("h_df", dreamFloorId);
    if (costumeName) block += Block::Val("h_cn", *costumeName);
    if (dreamed) block += Block::Val("!", "");
    return block;
}

} // namespace zorvel
