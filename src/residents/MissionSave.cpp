/*
 * Converts the current mission's record to and from block text. Optional fields stay empty when
 * their key is absent, so that a missing value can be told from a zero.
 */
#include "residents/MissionSave.h"

#include "foundation/BlockReader.h"

namespace zorvel {

std::optional<MissionSave> MissionSave::FromBlock(std::string_view block) {
    MissionSave save;
    BlockReader reader(block);
    reader.require("m_id");
    reader.read("m_id", save.id, 0);
    reader.read("m_fid", save.floorId, 0);
    reader.readText("m_pr", save.propStr);
    if (reader.has("m_cnt")) reader.read("m_cnt", save.count.emplace());
    if (reader.has("m_ft")) {
        // Read as a number, with limits, before it becomes a FloorType.
        int type = 0;
        reader.read("m_ft", type, 0, int(FloorType::Lobby));
        save.floorType = FloorType(type);
    }
    save.completed = reader.has("m_com");
    return reader.isSound() ? std::optional(save) : std::nullopt;
}

std::string MissionSave::ToBlock() const {
    std::string block = Block::Val("m_id", id) + Block::Val("m_fid", floorId);
    if (propStr) block += Block::Val("m_pr", *propStr);
    // Tests for presence, not for the value, so a count of 0 is written too.
    if (count) block += Block::Val("m_cnt", *count);
    if (floorType) block += Block::Val("m_ft", int(*floorType));
    if (completed) block += Block::Val("m_com", "");
    return block;
}

} // namespace zorvel
