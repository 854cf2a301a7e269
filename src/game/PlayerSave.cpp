/*
 * Turns a player's save into a text block of keyed values and back. Reading goes through one
 * `BlockReader` for the single values, and only if that is sound are the floors read, then the
 * mission and posts. Bad values or floors reject the whole save, while a bad post is merely
 * dropped. Writing must use the same keys and the same row numbering as reading.
 */
#include "game/PlayerSave.h"

#include <algorithm>

#include "catalogue/ZElevatorData.h"
#include "catalogue/ZFloorData.h"
#include "catalogue/ZRoofData.h"
#include "foundation/BlockReader.h"
#include "foundation/PXUtils.h"

namespace zorvel {
namespace {

using Block::Val;

// Far above anything that play reaches, and low enough that nothing overflows.
constexpr float FASTEST_LIFT = 1e6f;
constexpr int MOST_SHOWS = 1'000'000'000;
constexpr int MOST_POSTS = 1000;

FloorType typeOf(const FloorSave& floor) {
    // `floorId` indexes the table directly, so it must already be a valid catalogue index.
    return ZFloorData::info[std::size_t(floor.floorId)].type;
}

void readList(BlockReader& reader, const char* key, std::vector<std::string>& list) {
    std::string joined;
    reader.readText(key, joined);
    // An absent or empty entry leaves the list as it was.
    if (joined.empty()) return;
    const auto pieces = split(joined, ',');
    list.assign(pieces.begin(), pieces.end());
}

void readIds(BlockReader& reader, const char* key, std::vector<int>& ids, int catalogueSize) {
    const auto joined = reader.find(key);
    if (!joined) return;
    ids.clear();
    for (const std::string_view piece : split(*joined, ',')) {
        // A piece that is no number becomes -1, which the next line's range check refuses along
        // with ids beyond the catalogue: in "3,x" the 3 is kept and the x fails.
        ids.push_back(parseInt(piece).value_or(-1));
        reader.expect(ids.back() >= 0 && ids.back() < catalogueSize);
    }
}

std::string listBlock(std::string_view key, const std::vector<std::string>& list) {
    // An empty list writes no key at all, and the readers above then leave the list untouched.
    return list.empty() ? "" : Val(key, join(list, ","));
}

std::string listBlock(std::string_view key, const std::vector<int>& ids) {
    std::vector<std::string> texts;
    for (const int id : ids) texts.push_back(std::to_string(id));
    return listBlock(key, texts);
}

void readValues(BlockReader& reader, PlayerValues& v) {
    for (const char* key : {"p_coin", "p_bux", "p_chip", "p_roof", "p_lift"}) reader.require(key);
    reader.read("p_coin", v.coins);
    reader.read("p_bux", v.bux);
    reader.read("p_chip", v.chips);
    reader.read("p_winn", v.winnings);
    reader.read("tp", v.tp);
    reader.read("it", v.installTime);
    reader.read("lst", v.carriedLst);
    reader.read("p_cb", v.carriedCb);
    reader.read("p_bxb", v.carriedBxb);

    reader.read("p_roof", v.roofId, 0, ZRoofData::NUM_ROOFS - 1);
    reader.read("p_lift", v.liftId, 0, ZElevatorData::NUM_ELEVATORS - 1);
    reader.read("p_lobby", v.lobbyId, 0, ZFloorData::NUM_FLOORS - 1);
    readIds(reader, "p_rfs", v.roofs, ZRoofData::NUM_ROOFS);
    readIds(reader, "p_lfs", v.lifts, ZElevatorData::NUM_ELEVATORS);
    readIds(reader, "p_lbys", v.lobbies, ZFloorData::NUM_FLOORS);
    // For a float, `min()` is the smallest positive normal value, so the range leaves out zero and
    // negative speeds.
    reader.read("p_lspd", v.liftSpeed, std::numeric_limits<float>::min(), FASTEST_LIFT);
    readList(reader, "p_ch", v.characters);
    readList(reader, "p_frnd", v.friends);
    reader.read("p_avseed", v.avatarSeed);
    reader.readText("p_avcost", v.avatarCostume);

    // Set before the read so that a save without "p_tmi" ends up with -1, whatever the field
    // started with.
    v.tutMissionIndex = -1;
    reader.read("p_tmi", v.tutMissionIndex);
    reader.read("p_ntm", v.nextTipMission);
    reader.read("p_tipmiss", v.tipMissionIndex);
    reader.read("p_fwk", v.lastFireworkDay, 0);
    reader.read("p_fwkrow", v.consecFireworkDays, 0, MOST_SHOWS);

    reader.read("p_vip", v.vip);
    reader.read("p_sfxon", v.soundEnabled);
    reader.read("p_muson", v.musicEnabled);
    reader.read("p_noteson", v.notesEnabled);
    reader.read("p_chon", v.chAlertsEnabled);
    reader.read("p_videoscheck", v.videoCheck);
    reader.read("p_videoson", v.videosEnabled);
    // Videos stay on only if "p_videoscheck" was set too.
    v.videosEnabled = v.videosEnabled && v.videoCheck;

    // Without a player ID the rest of the account is skipped, even if an email or "p_preg" is
    // present.
    if (!reader.has("p_pid")) return;
    reader.readText("p_pid", v.playerID);
    reader.readText("p_ps", v.playerSalt);
    reader.readText("p_em", v.playerEmail);
    // The presence of the key counts, not its value, which is why `ToBlock` leaves it out for an
    // unregistered player instead of writing 0.
    v.playerRegistered = reader.has("p_preg");
}

std::optional<std::vector<FloorSave>> readFloors(std::string_view block, int count) {
    std::vector<FloorSave> floors;
    RowFinder stories(block, "story");
    for (int story = 1; story <= count; ++story) {
        auto floor = FloorSave::FromBlock(stories.find(story).value_or(""));
        // One unreadable story fails the whole save, so no floor is lost silently.
        if (!floor) return std::nullopt;
        floors.push_back(std::move(*floor));
    }

    // The rest of the game counts on a lobby at the bottom and the slot on top.
    const auto lobby = std::ranges::find(floors, FloorType::Lobby, typeOf);
    if (lobby == floors.end()) return std::nullopt;
    // Moves the first lobby to the bottom and keeps the order of the others: A, B, lobby, C
    // becomes lobby, A, B, C.
    std::rotate(floors.begin(), lobby, lobby + 1);
    const auto slot = std::ranges::find(floors.rbegin(), floors.rend(), FloorType::None, typeOf);
    if (slot == floors.rend()) return std::nullopt;
    // The same move seen from the top, through reverse iterators: the highest floor of type `None`
    // goes to the end, so lobby, slot, A becomes lobby, A, slot. A save without one is refused.
    std::rotate(floors.rbegin(), slot, slot + 1);
    return floors;
}

std::vector<PostSave> readPosts(std::string_view block, int count) {
    std::vector<PostSave> posts;
    RowFinder rows(block, "post");
    // Posts are numbered from 0, unlike stories. The cap bounds the loop however large a count the
    // block claims.
    for (int number = 0; number < std::min(count, MOST_POSTS); ++number) {
        if (auto post = PostSave::FromBlock(rows.find(number).value_or(""))) posts.push_back(std::move(*post));
    }
    return posts;
}

} // namespace

std::optional<PlayerSave> PlayerSave::FromBlock(std::string_view block) {
    PlayerSave save;
    BlockReader reader(block);
    reader.readText("ver", save.version);
    readValues(reader, save.values);

    int floorCount = 0, postCount = 0;
    reader.read("p_stories", floorCount);
    reader.read("p_chcnt", postCount, 0);
    // Soundness is asked for after the last read through this reader that can reject the save, so
    // a bad count is caught too.
    auto floors = reader.isSound() ? readFloors(block, floorCount) : std::nullopt;
    if (!floors) return std::nullopt;

    save.floors = std::move(*floors);
    save.mission = MissionSave::FromBlock(reader.find("p_miss").value_or(""));
    save.posts = readPosts(block, postCount);
    return save;
}

std::string PlayerSave::ToBlock() const {
    const PlayerValues& v = values;
    std::string block = version ? Val("ver", *version) : "";
    block += Val("it", v.installTime) + Val("lst", v.carriedLst);
    block += Val("p_coin", v.coins) + Val("p_bux", v.bux) + Val("p_chip", v.chips) + Val("p_winn", v.winnings);
    block += Val("p_vip", v.vip) + Val("p_sfxon", v.soundEnabled) + Val("p_muson", v.musicEnabled);
    block += Val("p_noteson", v.notesEnabled) + Val("p_chon", v.chAlertsEnabled);
    block += Val("p_videoson", v.videosEnabled) + Val("p_videoscheck", v.videoCheck);
    block += Val("p_roof", v.roofId) + Val("p_lift", v.liftId) + Val("p_lobby", v.lobbyId) + Val("p_lspd", v.liftSpeed);
    block += Val("p_fwk", v.lastFireworkDay) + Val("p_fwkrow", v.consecFireworkDays);

    block += Val("p_stories", floors.size());
    // Numbered from 1 to match the loop in `readFloors`; the count written above tells that loop
    // how far to go.
    for (int story = 1; const FloorSave& floor : floors) block += Val("story", floor.ToBlock(), story++);

    block += listBlock("p_frnd", v.friends) + listBlock("p_ch", v.characters);
    if (v.avatarSeed >= 0) block += Val("p_avseed", v.avatarSeed);
    // The costume is written only along with a seed; a negative seed means that neither is saved.
    if (v.avatarSeed >= 0 && v.avatarCostume) block += Val("p_avcost", *v.avatarCostume);
    block += listBlock("p_rfs", v.roofs) + listBlock("p_lfs", v.lifts) + listBlock("p_lbys", v.lobbies);

    block += Val("p_tmi", v.tutMissionIndex);
    if (mission) block += Val("p_miss", mission->ToBlock());
    if (v.nextTipMission >= 0) block += Val("p_ntm", v.nextTipMission);
    if (v.tipMissionIndex >= 0) block += Val("p_tipmiss", v.tipMissionIndex);

    // Added as unsigned numbers because overflow is then defined and wraps round, where a signed
    // sum would be undefined. Amounts of 5, 100 and 20 give 125 before the conversion to text.
    const auto checksum = std::int64_t(std::uint64_t(v.bux) + std::uint64_t(v.coins) + std::uint64_t(v.chips));
    block += Val("p_cb", v.carriedCb) + Val("p_bxb", v.carriedBxb) + Val("p_bbhsh", PXUtils::toBase26(checksum));
    if (v.tampered) block += Val("tmp", "temp");

    block += Val("p_chcnt", posts.size());
    for (int number = 0; const PostSave& post : posts) block += Val("post", post.ToBlock(), number++);

    // The ID and its salt are written as a pair or not at all.
    if (!v.playerID.empty() && !v.playerSalt.empty()) block += Val("p_pid", v.playerID) + Val("p_ps", v.playerSalt);
    if (!v.playerEmail.empty()) block += Val("p_em", v.playerEmail);
    if (v.playerRegistered) block += Val("p_preg", 1);
    return block + Val("tp", v.tp);
}

} // namespace zorvel
