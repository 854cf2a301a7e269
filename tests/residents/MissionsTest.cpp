/*
 * Plays missions through the screen, from a prepared save to the payout. onMission puts the
 * mission into the save, a Game runs it, the test does the task by tapping, and expectReward
 * collects the chips. Results are read from the static ZPlayer, so a test holds one Game at a
 * time. The last test instead lays out the mission page for each table row and measures it.
 */
#include "engine/Screen.h"
#include "game/ZGame.h"
#include "residents/ZMissionData.h"
#include "residents/pages/ZMissionInfo.h"
#include "support/Game.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr Vec2 MISSION_BUTTON{-80, 130};

/// With the first regular mission of that type under way.
PlayerSave onMission(PlayerSave save, MissionType type, int floorId = 0) {
    // The search result is used unchecked, so the type must occur in the regular table;
    // SingleStock, for one, does not.
    const MissionRow& row = *std::ranges::find(regularMissionRows(), type, &MissionRow::type);
    save.mission = {.id = int(row.id), .floorId = floorId, .count = row.count, .floorType = row.floorType};
    return save;
}

void expectReward(Game& game, int chips) {
    game.closePages();
    game.play(0.5s);
    // Read after the pages are closed and just before collecting, so that chips earned on the way
    // do not count.
    const std::int64_t before = ZPlayer::chips();
    game.tapAt(MISSION_BUTTON);
    game.tapSprite("mission_collect");
    EXPECT_EQ(ZPlayer::chips(), before + chips);
    EXPECT_EQ(ZPlayer::mission(), nullptr);
}

TEST(Mission, AGiftIsCollected) {
    Game game(onMission(towerWith({}), MissionType::GiveMoney));
    expectReward(game, 1);
}

TEST(Mission, AFloorIsFullyStocked) {
    FloorSave pizzeria = stocked(PIZZERIA);
    // One blank tier leaves a single order between this save and the finished mission.
    pizzeria.tiers[0] = {};
    Game game(onMission(towerWith({pizzeria}), MissionType::FullyStock, PIZZERIA));
    game.openFloor(PIZZERIA);
    game.tapLabel("breadsticks");
    game.wait(1min);
    game.openFloor(PIZZERIA);
    expectReward(game, 3);
}

TEST(Mission, HiddenResidentsAndPropsAreFoundByTapping) {
    for (const MissionType type : {MissionType::FindPips, MissionType::FindProps}) {
        Game game(onMission(towerWith({empty(PIZZERIA)}), type));
        for (int sweep = 0; sweep < 200 && !ZPlayer::mission()->completed; ++sweep) {
            // The x runs 0, 8, ... 120 and wraps after 16 taps, so 200 sweeps cross the storey
            // about twelve times. A tap on a storey may open its page, which has to go before the
            // next one.
            game.tapStorey(game.floor(PIZZERIA), {float(sweep * 8 % 128), 8});
            game.closePages();
        }
        expectReward(game, 1);
    }
}

TEST(Mission, CostumedGuestsAreCheckedIn) {
    PlayerSave save = onMission(towerWith({staffed(HOTEL)}), MissionType::AddGuests);
    // Shortens the mission to the two rides made below.
    save.mission->count = 2;
    Game game(save);
    for (int guest = 0; guest < 2; ++guest) {
        game.tapNote("note_ride", 2min);
        game.driveTo(2);
        game.play(3s);
    }
    expectReward(game, 3);
}

TEST(Mission, ASkippedOneTakesItsPropsAndPaysNothing) {
    Game game(onMission(towerWith({empty(PIZZERIA)}), MissionType::FindProps));
    // Copied now, because the mission is gone once it is skipped.
    const std::string prop(ZPlayer::mission()->PropElem());
    game.play(0.5s);
    EXPECT_TRUE(game.findSprite(prop));
    game.tapAt(MISSION_BUTTON);
    game.tapLabel("skip");
    game.answer("skip");
    EXPECT_EQ(ZPlayer::mission(), nullptr);
    EXPECT_FALSE(game.findSprite(prop));
    EXPECT_EQ(ZPlayer::chips(), 1000);
}

TEST(Mission, EverySpeechStaysClearOfWhatIsAboveIt) {
    Game game(towerWith({}), {.size = {320, 480}});
    // The longest name stretches the speeches that mention a floor. The lobby counts as length 0,
    // so it is not picked.
    const FloorInfo& longest = *std::ranges::max_element(ZFloorData::info, {}, [](const FloorInfo& floor) {
        return floor.type == FloorType::Lobby ? 0 : floor.name.size();
    });
    // A done speech opens with two blank lines, which may lie under the frame of what was wanted.
    const auto expectClearOfTheFrame = [&](const MissionRow& row) {
        // One snapshot serves these lookups, as the last check compares places in the same sprite
        // list, where later means further in front.
        const Sight sight = game.see();
        const auto frame = std::ranges::find(sight.sprites, "mission_item", &Sight::Item::name);
        if (frame == sight.sprites.end()) return;
        const auto bubble = std::ranges::find(sight.sprites, "mission_speech", &Sight::Item::name);
        const auto speech =
            std::ranges::find_if(sight.labels, [](const auto& label) { return label.name.starts_with("\n\n"); });
        ASSERT_NE(speech, sight.labels.end()) << row.text;
        // A text with three line breaks has four lines, so at a height of 40 each is 10 high and
        // the words start 20 below the top.
        const float lineHeight = speech->bounds.height / float(std::ranges::count(speech->name, '\n') + 1);
        EXPECT_LE(speech->bounds.top() - 2 * lineHeight, frame->bounds.y) << row.text;
        EXPECT_TRUE(bubble->bounds.top() <= frame->bounds.y || bubble < frame) << row.text;
    };
    for (const auto rows : {regularMissionRows(), tutorialMissionRows(), tipMissionRows()}) {
        for (const MissionRow& row : rows) {
            const auto mission = make<ZMission>(row);
            mission->floorId = longest.id;
            ZGame::replacePage(make<ZMissionInfo>(mission));
            const auto wanted = game.findSprite("mission_item");
            EXPECT_LE(game.findSprite("mission_speech")->top(), wanted ? wanted->y : 108) << row.text;

            if (mission->mType != MissionType::GiveMoney) {
                mission->completed = true;
                // The page is built anew from the same mission, now completed, to get the speech
                // for a finished one.
                ZGame::replacePage(make<ZMissionInfo>(mission));
                expectClearOfTheFrame(row);
            }
            game.frames(1);
        }
    }
    EXPECT_THAT(game.log().missing, IsEmpty());
}

} // namespace
} // namespace zorvel
