/*
 * Guards the mission tables against edits that would break saved games or garble a speech. The
 * tests walk the rows of the three table functions and compare ids, types and texts without
 * starting a game. isBoundToAFloor restates which types need a floor, as a yardstick apart from
 * the tables.
 */
#include "residents/MissionRows.h"

#include <gmock/gmock.h>

#include <map>
#include <tuple>
#include <vector>

namespace zorvel {
namespace {

using enum MissionType;
using testing::ElementsAre;

bool isBoundToAFloor(MissionType type) {
    return type == FullyStock || type == SingleStock || type == CasinoWin || type == GiveJob || type == UpgradeFloor;
}

TEST(MissionRows, SavedIdsFindTheirRows) {
    // In these two tables the id equals the position, so a row inserted in the middle would shift
    // the ids of those after it.
    for (auto table : {regularMissionRows(), tutorialMissionRows()})
        for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].id, i);

    std::vector<std::uint32_t> tipIds;
    for (const MissionRow& row : tipMissionRows()) tipIds.push_back(row.id);
    // The tips skip 2, so here a position cannot stand in for an id.
    EXPECT_THAT(tipIds, ElementsAre(0, 1, 3));
}

TEST(MissionRows, TheMixOfTypesHolds) {
    std::map<MissionType, int> rows;
    for (const MissionRow& row : regularMissionRows()) ++rows[row.type];
    // These are 237 rows; a type that is not listed, such as SingleStock, fails the test as soon
    // as one row has it.
    const std::map<MissionType, int> expected{{GiveMoney, 19}, {FullyStock, 15}, {FindPips, 70},
                                              {FindProps, 69}, {AddGuests, 34},  {CasinoWin, 30}};
    EXPECT_EQ(rows, expected);
}

TEST(MissionRows, OnlyIdenticalTwinsShareASpeech) {
    auto task = [](const MissionRow& row) {
        return std::tuple(row.type, row.charId, row.propStr, row.count, row.floorType);
    };
    std::map<std::string_view, MissionRow> firstToSay;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> twins;
    for (const MissionRow& row : regularMissionRows()) {
        // emplace leaves an existing entry alone, so this is the first row with that text. Equal
        // ids mean that the row itself was just inserted.
        const MissionRow& first = firstToSay.emplace(row.text, row).first->second;
        if (first.id == row.id) continue;
        twins.emplace_back(first.id, row.id);
        EXPECT_EQ(task(first), task(row));
    }
    EXPECT_THAT(twins, ElementsAre(testing::Pair(143, 144), testing::Pair(161, 162)));
}

TEST(MissionRows, ASpeechNamesAFloorExactlyWhenItsMissionHasOne) {
    for (auto table : {regularMissionRows(), tutorialMissionRows(), tipMissionRows()}) {
        for (const MissionRow& row : table) {
            SCOPED_TRACE(row.text);
            EXPECT_EQ(row.floorType != FloorType::None, isBoundToAFloor(row.type));
            EXPECT_EQ(row.text.find("%floorname%") != std::string_view::npos, isBoundToAFloor(row.type));
        }
    }
}

} // namespace
} // namespace zorvel
