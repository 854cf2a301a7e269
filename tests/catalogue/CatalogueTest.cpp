/*
 * Guards the tables of floors, lifts and roofs against slips made while editing them. Rows are
 * looked up by position, so an id must equal its index, and the other checks tie the fields of a
 * row to its type or compare rows across tables. The values of the holidays and of the roof
 * residents are fixed by id, so moving a row means changing them here too.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <vector>

#include "catalogue/ZElevatorData.h"
#include "catalogue/ZFloorData.h"
#include "catalogue/ZRoofData.h"

namespace zorvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// True when exactly one price is set: a row with both fails as does a row with none.
bool hasOnePrice(const auto& row) {
    return (row.buxcost > 0) != (row.chipcost > 0);
}

std::map<int, std::string_view> holidaysOf(const auto& table) {
    std::map<int, std::string_view> holidays;
    for (const auto& row : table)
        if (row.holiday) holidays[row.id] = *row.holiday;
    return holidays;
}

TEST(Catalogue, EveryFloorStandsAtItsIdWithWhatItsTypeNeeds) {
    for (int id = 0; const FloorInfo& floor : ZFloorData::info) {
        SCOPED_TRACE(id);
        // The count goes up here, so the lines below must use floor.id and not id, which is
        // already one ahead.
        EXPECT_EQ(floor.id, id++);
        // Row 0 is an empty place with no name and no type. Every other row must have both.
        EXPECT_EQ(floor.name.empty(), floor.id == 0);
        EXPECT_EQ(floor.type == FloorType::None, floor.id == 0);
        // Both sides must agree, so a lobby needs exactly one price and any other floor must not
        // have just one.
        EXPECT_EQ(hasOnePrice(floor), floor.type == FloorType::Lobby);
        EXPECT_EQ(floor.subtype != FloorSubType::None, floor.type == FloorType::Casino);
        EXPECT_EQ(!floor.game.empty(), floor.type == FloorType::Casino);
        // A business fills all its products and their pictures, while any other floor leaves three
        // of each blank.
        const int blanks = isBusiness(floor.type) ? 0 : 3;
        EXPECT_EQ(std::ranges::count(floor.prods, ""), blanks);
        EXPECT_EQ(std::ranges::count(floor.prodimgs, ""), blanks);
    }
}

TEST(Catalogue, LobbiesUnlockNobodyAndOtherCharactersHaveOneHome) {
    for (const FloorInfo& floor : ZFloorData::info) {
        SCOPED_TRACE(floor.id);
        if (floor.type == FloorType::Lobby) {
            // Every lobby carries this same character, which is why lobbies are kept out of the
            // count below.
            EXPECT_EQ(floor.character, "artmajor");
        } else if (floor.character) {
            // The count runs over the whole table and includes the floor itself, so 1 means that
            // no other floor has the character. Floors without one are not checked.
            EXPECT_EQ(std::ranges::count(ZFloorData::info, floor.character, &FloorInfo::character), 1);
        }
    }
}

TEST(Catalogue, EveryLiftAndRoofStandsAtItsIdWithOnePrice) {
    // The parameter is auto because lifts and roofs are rows of different types that share the
    // fields used here.
    const auto check = [](const auto& table) {
        for (int id = 0; const auto& row : table) {
            SCOPED_TRACE(row.background());
            EXPECT_EQ(row.id, id++);
            EXPECT_FALSE(row.name.empty());
            EXPECT_TRUE(hasOnePrice(row));
        }
    };
    check(ZElevatorData::info);
    check(ZRoofData::info);
    for (const RoofInfo& roof : ZRoofData::info) EXPECT_GT(roof.fwcolors.size(), 0u) << roof.name;
}

TEST(Catalogue, EachSeasonalEventSellsALobbyALiftAndARoof) {
    // The names must match letter for letter across the three tables. A new seasonal row makes the
    // test fail until it is listed here.
    EXPECT_THAT(holidaysOf(ZFloorData::info), ElementsAre(Pair(125, "Halloween"), Pair(129, "The Holidays")));
    EXPECT_THAT(holidaysOf(ZElevatorData::info), ElementsAre(Pair(13, "Halloween"), Pair(14, "The Holidays")));
    EXPECT_THAT(holidaysOf(ZRoofData::info), ElementsAre(Pair(36, "Halloween"), Pair(40, "The Holidays")));
}

TEST(Catalogue, FourRoofsHaveResidentsWhoBlinkAndYawn) {
    std::map<int, std::vector<std::string_view>> residents;
    for (const RoofInfo& roof : ZRoofData::info) {
        for (const AnimationRecord& record : roof.anims()) {
            // The start of the element's name decides between the two kinds, and animations of
            // other names are skipped. The letter after it tells the residents apart.
            const bool blink = record.element.starts_with("pipblink");
            if (!blink && !record.element.starts_with("pipyawn")) continue;
            SCOPED_TRACE(std::string(record.element) + " on " + std::string(roof.name));
            residents[roof.id].push_back(record.element);
            // Blinks show a frame for a quarter of a second and come after 1 to 8, yawns for a
            // full second after 4 to 16.
            EXPECT_EQ(record.ftime, blink ? 0.25f : 1.0f);
            EXPECT_EQ(record.loopdelay.min, blink ? 1 : 4);
            EXPECT_EQ(record.loopdelay.max, blink ? 8 : 16);
            // Roof 1 is the exception: its residents are not on the front layer, those of the
            // other roofs are.
            EXPECT_EQ(record.frontlayer, roof.id != 1);
        }
    }
    // Within a roof the elements must also come in the order of its records, and a roof with no
    // resident must not appear at all.
    EXPECT_THAT(residents, ElementsAre(Pair(1, ElementsAre("pipblinkb", "pipblinkb", "pipblinkc", "pipblinkb")),
                                       Pair(7, ElementsAre("pipblinkh", "pipyawnd", "pipblinkd")),
                                       Pair(10, ElementsAre("pipblinkb", "pipyawnb", "pipblinkc", "pipblinkd")),
                                       Pair(11, ElementsAre("pipblinkg"))));
    EXPECT_EQ(ZRoofData::info[11].anims().size(), 1u);
}

} // namespace
} // namespace zorvel
