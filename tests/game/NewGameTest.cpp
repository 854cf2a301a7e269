/*
 * Plays whole stretches of the game through touches, keys and dialogs, then checks the balances,
 * floors and saved text that result. The tutorial is one long chain in which each step needs the
 * state left by the step before, so its order cannot be changed. The tests of absence either start
 * a second game on the same data folder with a later clock, or pause a running one and move its
 * clock. The others start from prepared towers and cover the back key, the options and the daily
 * fireworks.
 */
#include "platform/storage/TemporaryFolder.h"
#include "residents/ZMission.h"
#include "support/Game.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

void buildFloor(Game& game) {
    game.closePages();
    game.openFloor(0);
    game.answer("yes");
    game.play(2s);
    game.dismissDialogs();
}

// A failed assertion leaves only this helper, not the test that called it, so later failures may
// just follow from the first.
void collectMission(Game& game) {
    game.closePages();
    game.play(0.5s);
    ASSERT_TRUE(ZPlayer::mission()->completed) << "step " << ZPlayer::tutMissionId();
    game.tapAt({-80, 130});
    game.tapSprite("mission_collect");
    game.closePages();
}

TEST(NewGame, TheWholeTutorialIsPlayedByTouch) {
    Game game;
    EXPECT_EQ(game.page(), "ZMissionInfo");
    EXPECT_THAT(balances(), ElementsAre(42'000, 40, 5));

    buildFloor(game);
    collectMission(game);
    buildFloor(game);
    collectMission(game);
    // The tutorial settles what is built: a hotel first, then the slots that the remaining steps
    // use.
    EXPECT_EQ(ZPlayer::floors()[1]->ftype(), FloorType::Hotel);
    ZFloor& slots = *ZPlayer::floors()[2];
    ASSERT_EQ(slots.subtype(), FloorSubType::Slots);

    // Building and friends are both refused while missions remain, each with its own message.
    game.openFloor(0);
    EXPECT_THAT(game.dialog(), HasSubstr("complete the tutorial missions"));
    game.openMenu("menu_friends");
    EXPECT_THAT(game.dialog(), HasSubstr("until you finish the tutorial"));
    game.closePages();

    game.tapStorey(slots);
    game.tapLabel("hire");
    game.tapLabel("applicant");
    game.answer("hire");
    collectMission(game);

    game.tapStorey(slots);
    game.tapLabel(slots.info().prods[0]);
    game.wait(1min);
    // The order has arrived after the minute's wait; tapping the storey puts it on the shelf, and
    // only then is the stock counted.
    game.tapStorey(slots);
    EXPECT_GE(slots.StockForTier(0), 36);
    collectMission(game);

    game.tapStorey(slots);
    game.tapSprite("playgame");
    game.tapSprite("bet");
    EXPECT_THAT(game.dialog(), HasSubstr("finish the tutorial to increase your bets"));
    game.dismissDialogs();
    game.spinUntilWin();
    game.answer("continue");
    collectMission(game);

    game.tapStorey(slots);
    game.tapSprite("button_upgrade");
    game.answer("yes");
    collectMission(game);
    EXPECT_FALSE(ZPlayer::inTutorial());
    EXPECT_EQ(ZPlayer::mission(), nullptr);
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST(NewGame, ARiderPaysChecksInAndLaterChecksOut) {
    Game game;
    buildFloor(game);
    ZFloor& hotel = *ZPlayer::floors()[1];
    game.tapNote("note_ride", 2min);
    // Read before the ride, so that both later sums build on the same start: the fare of 52, then
    // 88 more at check-out.
    const std::int64_t coins = ZPlayer::coins();
    game.driveTo(2);
    EXPECT_EQ(ZPlayer::coins(), coins + 52);
    game.playUntil([&] { return hotel.residentCount() == 1; });

    game.wait(15min);
    game.tapStorey(hotel);
    EXPECT_TRUE(hotel.AllBedsEmpty());
    EXPECT_EQ(ZPlayer::coins(), coins + 52 + 88);
}

TEST(Absence, ThreeHoursAwayEarnTheExactSum) {
    TemporaryFolder folder;
    // Quitting stores the tower in the folder, where the next game finds it.
    Game(towerWith({stocked(PIZZERIA, 1000)}), {.dataFolder = folder.path()}).quit();

    // The first two tiers sell out; the third sells one unit in 15 seconds.
    Game later(HeadlessHost::Options{.dataFolder = folder.path(), .clock = NOON + 3 * TICKS_PER_HOUR});
    later.awaitDialog("While you were gone your tower earned 5,160 coins!", 1s);
    // Three hours are 10,800 seconds, which at 15 seconds a unit is 720 units of the third tier.
    // The tiers earn 1, 2 and 3 coins a unit: 1000 + 2000 + 2160 = 5160. Of the third tier's 1000
    // units 280 remain.
    EXPECT_EQ(ZPlayer::coins(), 1'000'000 + 1000 + 2 * 1000 + 3 * 720);
    EXPECT_EQ(later.floor(PIZZERIA).StockForTier(2), 280);
}

TEST(Absence, AClockSetBackBringsTheThief) {
    Game game(towerWith({stocked(PIZZERIA), staffed(HOTEL)}));
    game.play(3s);
    game.pause();
    game.skip(-3600);
    game.resume();
    EXPECT_THAT(game.dialog(), HasSubstr("time travelling thief"));
    // The thief takes the stock and the guests; the three workers stay.
    EXPECT_EQ(game.floor(PIZZERIA).stockedTiers(), 0);
    EXPECT_TRUE(game.floor(HOTEL).AllBedsEmpty());
    EXPECT_EQ(game.floor(PIZZERIA).residentCount(), 3);
}

TEST(Absence, ASeasonGreetsOnceAndOpensItsRoof) {
    TemporaryFolder folder;
    const HeadlessHost::Options halloween{.dataFolder = folder.path(), .clock = ticksOf({2027, 10, 29})};
    {
        Game game(towerWith({}), halloween);
        game.awaitDialog("limited time items", 1s);
        game.answer("view");
        EXPECT_TRUE(game.seesText(ZRoofData::info[36].name));
        EXPECT_TRUE(game.seesText("left!"));
        game.quit();
    }
    EXPECT_EQ(Game(halloween).dialog(), "");
}

TEST(Shell, TheBackKeyAnswersThenClosesThenAsksToQuit) {
    Game game(towerWith({}));
    game.tapSprite("hud_menu");
    game.back();
    EXPECT_EQ(game.page(), "");
    // With no page left to close, the key brings up the question instead.
    game.back();
    game.awaitDialog("Would you like to quit?");
    game.dismissDialogs();
    EXPECT_TRUE(game.isRunning());
    game.back();
    game.answer("Quit");
    EXPECT_FALSE(game.isRunning());
}

TEST(Shell, EachOptionSwitchesAndIsSaved) {
    Game game(towerWith({}));
    game.openMenu("menu_settings");
    for (const char* caption : {"Music", "SFX", "notifications", "Chatterly Alerts", "video offers"})
        game.tapLabel(caption);
    // Answers the question that the last option asks. It ends up True, while the four before it,
    // tapped once without a question, end up False.
    game.answer("Yes");
    EXPECT_THAT(game.save(), HasSubstr("[p_sfxon]False[p_sfxon][p_muson]False[p_muson][p_noteson]False[p_noteson]"
                                       "[p_chon]False[p_chon][p_videoson]True[p_videoson]"));
}

TEST(Shell, TheDailyFireworksPayOnce) {
    PlayerSave save = towerWith({empty(HOTEL), empty(SLOTS)});
    // Sets the last show one day back, so that a new one is due.
    --save.values.lastFireworkDay;
    Game game(save);
    game.tapNote("note_fireworks");
    for (int second = 0; second < 15; ++second) {
        // A dialog may come up at any time during the show, so they are cleared every second.
        game.dismissDialogs();
        game.play(1s);
    }
    // The sum is compared, so it does not matter which of the two currencies a prize is paid in.
    EXPECT_GT(ZPlayer::bux() + ZPlayer::chips(), 101'000);
    game.wait(10min);
    EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Fireworks));
}

} // namespace
} // namespace zorvel
