/*
 * Pins down the text form of a tower's save: the exact text a new game writes, a full round trip,
 * and what a game does with text that is damaged. A case builds a PlayerSave or its block, starts
 * a Game on it, and compares either the state ZPlayer holds or the block written back. Where one
 * game must find what another stored, both get the same temporary folder, and the first has to end
 * before the second starts.
 */
#include "game/SaveStore.h"
#include "platform/storage/TemporaryFolder.h"
#include "residents/ZMission.h"
#include "support/Game.h"

namespace zorvel {
namespace {

TEST(Save, ANewGameWritesItsKeysInOrder) {
    Game game;
    // These two blocks are taken from the running game and spliced in below, so the test checks
    // their place in the order but not their contents. Index 1 is written as story2, because
    // stories count from 1.
    const std::string slot = ZPlayer::floors()[1]->toSave().ToBlock();
    const std::string mission = ZPlayer::mission()->toSave().ToBlock();
    EXPECT_EQ(
        game.save(),
        "[ver]" + std::string(settings::VERSION) +
            "[ver][it]63939499200[it][lst]0[lst][p_coin]42000[p_coin][p_bux]40[p_bux][p_chip]5[p_chip]"
            "[p_winn]0[p_winn][p_vip]False[p_vip][p_sfxon]True[p_sfxon][p_muson]True[p_muson]"
            "[p_noteson]True[p_noteson][p_chon]True[p_chon][p_videoson]True[p_videoson]"
            "[p_videoscheck]False[p_videoscheck][p_roof]0[p_roof][p_lift]0[p_lift][p_lobby]100[p_lobby]"
            "[p_lspd]1[p_lspd][p_fwk]0[p_fwk][p_fwkrow]0[p_fwkrow][p_stories]2[p_stories]"
            "[story1][f_id]100[f_id][f_od]0[f_od][f_sbt]1[f_sbt][story1][story2]" +
            slot +
            "[story2][p_ch]artmajor[p_ch][p_rfs]0[p_rfs][p_lfs]0[p_lfs][p_lbys]100[p_lbys][p_tmi]0[p_tmi][p_miss]" +
            mission + "[p_miss][p_cb]0[p_cb][p_bxb]0[p_bxb][p_bbhsh]CKFD[p_bbhsh][p_chcnt]0[p_chcnt][tp]0[tp]");
}

TEST(Save, ARichTowerSurvivesBeingLoadedAndWritten) {
    PlayerSave save = withVisitor(busyTower(), VIPType::Bellhop);
    save.floors[2].stockingTier = 1;
    save.floors[2].stockingStartTime = NOON;
    save.floors[2].slots[0].resident = {.seed = -7, .dreamFloorId = 3, .costumeName = "maid", .dreamed = true};
    save.floors[50].openDate = NOON + TICKS_PER_DAY;
    save.mission = {.id = 1, .floorId = PIZZERIA, .count = 0, .floorType = FloorType::Food};
    save.posts = {{.tid = 5, .resident = HomletSave{9, 5}, .date = NOON, .body = "Two\nlines", .likes = 3}};
    PlayerValues& v = save.values;
    v.coins = -5;
    v.installTime = 77;
    v.liftSpeed = 2.25f;
    v.roofs = {0, 44};
    v.friends = {"ann|b2c3", "bo|C4D5|639394992000000000"};
    v.avatarSeed = 4;
    v.playerID = "F00";
    v.playerSalt = "salt";
    v.playerEmail = "a@example.com";
    v.playerRegistered = true;
    // This is 615 below the largest unsigned 64-bit number, so it would not survive a detour
    // through a signed integer or a double.
    v.tp = 18'446'744'073'709'551'000u;

    Game game(save);
    PlayerSave written = PlayerSave::FromBlock(game.save()).value();
    written.floors.back() = save.floors.back(); // the slot's builders are new in every run
    // Comparing blocks covers each field that ToBlock writes. A field it left out would go
    // unnoticed here.
    EXPECT_EQ(written.ToBlock(), save.ToBlock());
}

TEST(Save, ADamagedOneIsKeptAndTheLastGoodOneIsPlayed) {
    const std::string good = towerWith({staffed(PIZZERIA)}).ToBlock();
    // Each pair must spoil the save by itself. For example, a p_stories of 2 is refused because
    // three stories are present. A pattern that no longer occurs in the good text leaves it
    // readable and so fails the check.
    const std::pair<const char*, const char*> damages[] = {
        {"[p_coin]1000000[p_coin]", ""},
        {"[p_bux]100000", "[p_bux]lots"},
        {"[p_chip]1000", "[p_chip]99999999999999999999"},
        {"[p_roof]0", "[p_roof]45"},
        {"[p_lspd]1", "[p_lspd]NaN"},
        {"[f_id]25", "[f_id]138"},
        {"[f_id]100", "[f_id]5"},
        {"[p_stories]3", "[p_stories]2"},
        {"[p_stories]3", "[p_stories]2000000000"},
        {"[f_sbt]1", "[f_sbt]-1"},
        {"[h_df]5", "[h_df]900"},
    };
    for (const auto& [from, to] : damages) EXPECT_FALSE(PlayerSave::FromBlock(replaceAll(good, from, to))) << to;

    TemporaryFolder folder;
    // This temporary game is gone at the end of the statement, so its good save is in the folder
    // before the damaged text is tried there.
    Game(good, {.dataFolder = folder.path()}).quit();
    const std::string cut = good.substr(0, good.size() / 2);
    Game game(cut, {.dataFolder = folder.path()});
    EXPECT_THAT(game.dialog(), HasSubstr("back at its last good save"));
    EXPECT_EQ(game.floor(PIZZERIA).residentCount(), 3);
    EXPECT_EQ(prefs().getString("zorvel_damaged1"), cut);
}

TEST(Save, ADamagedMissionOrPostAloneIsDropped) {
    std::string text = replaceAll(towerWith({staffed(PIZZERIA)}).ToBlock(), "[p_chcnt]0", "[p_chcnt]1");
    Game game(text + "[p_miss][m_id]x[m_id][p_miss][post0][ch_tid]?[ch_tid][post0]");
    EXPECT_EQ(game.dialog(), "");
    EXPECT_EQ(ZPlayer::floors().size(), 3u);
    EXPECT_EQ(ZPlayer::mission(), nullptr);
    EXPECT_THAT(ZPlayer::posts(), IsEmpty());
}

TEST(Save, AGameKilledAfterAPurchaseHasWhatItPaidFor) {
    TemporaryFolder folder;
    {
        // This game ends with its scope and without quit(). The next one has nothing but the
        // folder, so both the price and the new level must be stored by then.
        Game game(towerWith({staffed(PIZZERIA)}), {.dataFolder = folder.path()});
        game.openFloor(PIZZERIA);
        game.tapSprite("button_upgrade");
        game.tap(game.findLabel("yes")->centre());
    }
    Game game(HeadlessHost::Options{.dataFolder = folder.path()});
    EXPECT_EQ(ZPlayer::bux(), 100'000 - 30);
    EXPECT_EQ(game.floor(PIZZERIA).lvl(), 2);
}

} // namespace
} // namespace zorvel
