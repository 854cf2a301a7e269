/*
 * Plays the game through the Game helper to check what touches the device and its surroundings:
 * links, sharing, notifications, reward videos, the question about leaving a review, and the debug
 * menu and pages. A test usually starts from a prepared tower, brings about one event and then
 * reads the dialog, the balances or what the host recorded. Game state is reached through static
 * classes such as ZPlayer, so every test makes its Game first and reads them while it lives.
 */
#include "device/DebugPages.h"
#include "device/PXAdManager.h"
#include "device/URLScheme.h"
#include "foundation/PXSoundManager.h"
#include "game/ZGame.h"
#include "support/Game.h"

namespace zorvel {
namespace {

// Both video tests start from this tower and its 1000 chips, so one paid video gives 1005 and a
// failed one leaves 1000.
PlayerSave watchingVideos() {
    PlayerSave save = towerWith({empty(HOTEL), empty(SLOTS)});
    save.values.videosEnabled = true;
    return save;
}

TEST(Links, OnlyAWellFormedOneOffersAFriend) {
    Game game(towerWith({}));
    // These lack the scheme, the code or a usable code, and the last one hides a complete link
    // behind another scheme.
    for (const char* link : {"", "lkzorvel://", "lkzorvel://af", "af/B2C3", "lkzorvel://af/[tp]", "a://b://af/B2C3"}) {
        game.link(link);
        EXPECT_EQ(game.dialog(), "") << link;
    }
    game.link("lkzorvel://af/b2c3");
    // The name is stored as "annx", in small letters and without its punctuation, while the code
    // b2c3 goes to capitals. A | within the name would be mistaken for the one that separates it
    // from the code.
    game.enter("Ann|,[x]", "add friend");
    EXPECT_THAT(ZPlayer::friends(), ElementsAre("annx|B2C3"));
    // The capitals in AF make no difference, and the code is recognised as that of the friend just
    // added.
    game.link("lkzorvel://AF/B2C3");
    EXPECT_THAT(game.dialog(), HasSubstr("already in your friends list"));
    EXPECT_THAT(URLScheme::withoutSecrets("lkzorvel://Register/S3CR3T"), Not(HasSubstr("S3CR3T")));
}

TEST(Sharing, WritesTheAskedPartOfTheScreenAndCopiesTheText) {
    Game game(busyTower(6));
    game.openMenu("menu_architect");
    game.tapLabel("share!");
    EXPECT_THAT(game.host().clipboard(), HasSubstr("My tower in Loftkin Zorvel"));
    EXPECT_EQ(readPng(game.host().dataFolder() / "share.png").value().width, 200);
    EXPECT_TRUE(game.findLabel("share!"));
}

TEST(Sharing, TheDialogsComeBackWhenThePictureCannotBeWritten) {
    Game game(towerWith({stocked(SLOTS)}));
    // A folder that already has the picture's name makes writing the picture fail.
    create_directory(game.host().dataFolder() / "share.png");
    game.openFloor(SLOTS);
    game.tapSprite("playgame");
    game.spinUntilWin();
    game.answer("share");
    // Another round can be played to a win after the failed share, which needs the game to take
    // input again.
    game.spinUntilWin();
    EXPECT_TRUE(game.findLabel("continue"));
}

TEST(Notifications, TheFirstAndLastFloorAreScheduledOnLeavingAndCancelledOnReturn) {
    Game game(towerWith({stocked(SHOP, 500), stocked(PIZZERIA, 10), stocked(SLOTS, 1000)}));
    game.pause();
    const auto pending = game.host().pendingNotifications();
    // Three floors are stocked, but two notifications are expected. The shop with 500 runs out
    // between the other two and gets none.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].body, "\"Pizza Roma\" has run out of stock!");
    // For a stock of 10 the expected time is 11 * 15 = 165 seconds after noon.
    EXPECT_EQ(pending[0].due, NOON + 11 * 15 * TICKS_PER_SECOND);
    EXPECT_THAT(pending[1].body, HasSubstr("Patty's Slots"));
    game.resume();
    EXPECT_THAT(game.host().pendingNotifications(), IsEmpty());
}

TEST(Video, PlaysMutedAndPaysFiveChips) {
    Game game(watchingVideos());
    game.tapNote("note_chip", 10min);
    game.answer("Free Chips");
    EXPECT_TRUE(PXSoundManager::isMusicMuted());
    game.awaitDialog("Thanks for watching");
    game.answer("continue");
    EXPECT_EQ(ZPlayer::chips(), 1005);
    EXPECT_FALSE(PXSoundManager::isMusicMuted());
}

TEST(Video, OneThatFailsPaysNothing) {
    Game game(watchingVideos());
    game.tapNote("note_chip", 10min);
    // Has to be set before the answer below, which starts the video.
    PXAdManager::instance->rewardedVideoAd->failure = RewardedVideo::Failure::Display;
    game.answer("Free Chips");
    EXPECT_THAT(game.dialog(), HasSubstr("problem playing your video"));
    game.dismissDialogs();
    // Leaves time in which a late payment would still show up.
    game.play(10s);
    EXPECT_EQ(ZPlayer::chips(), 1000);
}

TEST(Review, IsAskedForAfterAWinTwoDaysOnAndThenNeverAgain) {
    Game game(towerWith({stocked(SLOTS)}));
    game.openFloor(SLOTS);
    game.tapSprite("playgame");
    // The first win comes too early for the question. The second follows 49 hours later, one hour
    // more than two days, and is asked. The third comes after another 49 hours and must stay
    // silent, because "Never ask again" was chosen.
    for (const bool asked : {false, true, false}) {
        game.spinUntilWin();
        game.answer("continue");
        EXPECT_EQ(game.seesText("leaving a review"), asked);
        if (asked) game.answer("Never ask again");
        game.skip(49 * 3600);
    }
}

TEST(Notice, ShowsWithoutItsPictureWhenThatCannotBeRead) {
    Game game(towerWith({}));
    ZGame::DisplayCustomLoftkinAd("News!", "later", "look", "none.png");
    game.answer("later");
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST(DebugMenu, IsOnlyInADevelopmentRunAndItsTowersLoad) {
    {
        // This game ends with the block, before the next one is made, as both use the same static
        // classes.
        Game released(towerWith({}));
        released.openMenu("menu_settings");
        EXPECT_FALSE(released.findLabel("debug"));
    }
    Game game(towerWith({empty(HOTEL)}), {.editor = true});
    game.openMenu("menu_settings");
    game.tapLabel("debug");
    const auto run = [&](const char* command) {
        // Closes the dialog of the command before, so that the text read afterwards belongs to
        // this one. Commands that open no dialog therefore give an empty text.
        game.dismissDialogs();
        game.tapLabel(command);
    };

    const std::pair<const char*, const char*> answers[] = {
        {"ALARMMANAGER", "Scheduled 10 second alarm!"},
        {"PLATFORM", "Linux"},
        {"DSCALE", "Display scale: 3"},
        {"ISHOLIDAY", "Current holiday: none"},
        {"TAMPERED", "Tampered: False"},
        {"CHECK MISSION PROPS", ""},
        {"VUNGLE", ""},
        {"CASINO CSV", ""},
        {"TIME", ""},
        {"CACHED AD", ""},
        {"CLEAR CASINO STATS", ""},
    };
    for (const auto& [command, answer] : answers) {
        run(command);
        EXPECT_EQ(game.dialog(), answer) << command;
    }
    // These commands are judged together by the balances, the resident count, the note, the
    // clipboard and the posts below.
    for (const char* command :
         {"CHIPS", "COINS", "BUX", "SPAWN DELIVERY", "SPAWN BELLHOP", "FIREWORKS", "SHARE", "ALL CH"})
        run(command);
    EXPECT_THAT(balances(), ElementsAre(1'123'456'789, 110'000, 2000));
    EXPECT_EQ(ZPlayer::floors()[0]->residentCount(), 2);
    EXPECT_TRUE(ZNoteMenu::ContainsNote(NoteType::Fireworks));
    EXPECT_EQ(game.host().clipboard(), "This is a test message");
    EXPECT_EQ(ZPlayer::posts().size(), 50u);

    run("CLEAR CH");
    run("SINGLE CH POST");
    game.enter("7", "post");
    // One post remains of 50, which shows both that the list was emptied and that the new post was
    // added.
    EXPECT_EQ(ZPlayer::posts().size(), 1u);
    run("SPECIFIC FLOOR");
    game.enter("25", "build");
    EXPECT_EQ(game.floor(PIZZERIA).stockedTiers(), 2);
    run("ALL FLOORS");
    EXPECT_EQ(PlayerSave::FromBlock(game.save()).value().floors.size(), 140u);

    run("DELETE");
    // Leaving the game must not write the deleted tower back.
    game.pause();
    EXPECT_FALSE(prefs().has("zorvel"));
}

TEST(DebugPages, EachShowsAllItsPicturesAndTakesTouches) {
    Game game(towerWith({}));
    for (const Ref<ZPage>& page :
         std::initializer_list<Ref<ZPage>>{make<ZDebugAnimsPage>(), make<ZDebugHomletPage>(), make<ZDebugFloorPage>(),
                                           make<ZDebugFontPage>(), make<ZDebugDialogPage>()}) {
        ZGame::replacePage(page);
        game.tapAt({80, 0});
        // Five seconds of play let the page draw and animate, so that a picture it lacks would
        // reach the log read at the end.
        game.play(5s);
    }
    // The loop leaves its last page open, which is the dialog page with this label.
    game.tapLabel("Rain");
    EXPECT_EQ(game.dialog(), "JACKPOT!");
    EXPECT_THAT(game.log().missing, IsEmpty());
}

} // namespace
} // namespace zorvel
