// Whole games against the real sync service.
#include "online/ZGlobalEvent.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/Game.h"
#include "sync/LocalSync.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

/// One player's machine, on which the game can be started again and again.
class Device {
public:
    Device(const LocalSync& service, const PlayerSave& save) : _service(service) {
        Game game(save, options());
        game.playUntil([] { return !ZPlayer::playerID().empty(); });
        id = ZPlayer::playerID();
        game.quit();
    }

    void play(const std::function<void(Game&)>& script) {
        Game game(options());
        game.dismissDialogs();
        script(game);
        EXPECT_THAT(game.log().missing, IsEmpty());
        game.quit();
    }

    std::string id;

private:
    HeadlessHost::Options options() const {
        return {.dataFolder = _folder.path(), .clock = _service.now(), .network = true};
    }

    const LocalSync& _service;
    TemporaryFolder _folder;
};

class Online : public testing::Test {
protected:
    Online() { setenv("ZORVEL_SYNC_HOST", service.url().c_str(), true); }
    ~Online() override { unsetenv("ZORVEL_SYNC_HOST"); }

    static void askForMail(Game& game) {
        game.openMenu("menu_cloud");
        game.tapLabel("activate!");
        game.answer("I am 16+");
        game.enter("Ann@example.com", "continue");
        game.awaitDialog("An activation email has been sent!");
        game.dismissDialogs();
    }

    LocalSync service{NOON};
};

TEST_F(Online, ASecondDeviceTakesOverTheAccountAndItsTower) {
    PlayerSave played = towerWith({staffed(PIZZERIA, 7), empty(SHOP)});
    played.values.tp = 5000;
    Device first(service, played);
    first.play([&](Game& game) {
        askForMail(game);
        game.tapLabel("activate!");
        game.enter("wrong", "continue");
        game.awaitDialog("Activation error.");
        game.dismissDialogs();
        game.tapLabel("activate!");
        game.enter(service.activationCode(), "continue");
        game.awaitDialog("Registration Complete.");
        EXPECT_EQ(ZPlayer::playerEmail(), "ann@example.com");
    });

    Device second(service, PlayerSave());
    second.play([&](Game& game) {
        askForMail(game);
        game.link(service.activationLink());
        game.awaitDialog("used to activate a previous device");
        game.answer("Sync");
        game.playUntil([] { return ZPlayer::floors().size() == 4; });
    });
    second.play([&](Game& game) {
        EXPECT_EQ(ZPlayer::playerID(), first.id);
        EXPECT_EQ(game.floor(PIZZERIA).lvl(), 7);
        EXPECT_FALSE(ZPlayer::inTutorial());
    });
}

TEST_F(Online, AVisitorsPlayTipsTheOwnerOnce) {
    PlayerSave casino = towerWith({stocked(SLOTS)});
    casino.values.winnings = 4321;
    Device owner(service, casino);
    Device visitor(service, towerWith({}));

    visitor.play([&](Game& game) {
        game.openMenu("menu_friends");
        game.tapLabel("+ Add Friend");
        game.enter(owner.id, "continue");
        game.enter("Ann", "continue");
        game.playUntil([] { return ZPlayer::friendFacts(ZPlayer::friends()[0].substr(4)).isObject(); });
        game.openMenu("menu_friends");
        EXPECT_TRUE(game.findLabel("4,321"));

        game.tapLabel("ann");
        game.playUntil([&] { return game.page() == "ZFriendPage" && game.dialog().empty(); });
        EXPECT_THAT(prefs().getString(lowerCase(owner.id)).value(), Not(HasSubstr("p_ps")));
        game.tapSprite("floor3");
        game.tapSprite("slotspin");
        game.playUntil([&] { return ZPlayer::lastFriendGiftTime(owner.id) > 0; });
        EXPECT_EQ(ZPlayer::chips(), 999);
    });
    owner.play([&](Game& game) {
        game.tapNote("note_gift");
        EXPECT_THAT(game.dialog(), HasSubstr(visitor.id + " tipped you 1 chip by playing your Patty's Slots."));
        game.answer("Visit sender");
        game.playUntil([&] { return game.page() == "ZFriendPage"; });
    });
    owner.play([](Game& game) {
        game.play(2s);
        EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Gift));
        EXPECT_EQ(ZPlayer::chips(), 1001);
    });
}

TEST_F(Online, TwoClubMembersScoreAreRankedAndRewarded) {
    std::vector<FloorSave> casinos;
    for (const FloorInfo* floor : ZPlayer::FloorInfosWithType(FloorType::Casino)) casinos.push_back(empty(floor->id));
    Device ann(service, towerWith(casinos)), bob(service, towerWith({}));
    const auto join = [](Game& game) {
        game.openMenu("menu_playersclub");
        game.playUntil([&] { return game.findLabel("join") && game.dialog().empty(); });
        game.tapLabel("join");
        game.enter(std::string(32, '\b') + "High Rollers", "Submit");
        game.playUntil([&] { return game.findLabel("#high rollers") && game.dialog().empty(); });
    };

    std::int64_t score = 0;
    ann.play([&](Game& game) {
        join(game);
        ZFloor& venue = game.floor(ZGlobalEvent::floorID());
        venue.AddHomlet(ZHomlet::stranger());
        venue.QuickStock();
        game.closePages();
        game.tapStorey(venue);
        EXPECT_TRUE(game.findSprite("contest"));
        game.tapSprite("playgame");
        // Deals, draws, spins or stands, whichever the event's game wants.
        for (int tap = 0; (score = ZPlayer::winnings()) == 0; ++tap) {
            game.dismissDialogs();
            game.tap({tap % 2 == 0 ? 0.0f : 36.0f, -70});
            game.play(1s);
        }
        game.play(1s);
    });
    bob.play([&](Game& game) {
        join(game);
        EXPECT_TRUE(game.findLabel(withThousands(score)));
        game.tapLabel("#2 in club");
        game.playUntil([&] { return game.findLabel("2. me") && game.findLabel("1. " + ann.id); });
    });

    service.advance(8 * TICKS_PER_DAY);
    for (Device* member : {&ann, &bob}) {
        member->play([](Game& game) {
            const std::int64_t chips = ZPlayer::chips();
            game.tapNote("note_gift");
            EXPECT_THAT(game.dialog(), HasSubstr("50 chips\nPlayers Club Gold Roof."));
            game.answer("accept");
            EXPECT_EQ(ZPlayer::chips(), chips + 50);
            EXPECT_THAT(ZPlayer::roofs(), Contains(18));
        });
    }
}

TEST_F(Online, TheMakersGiftsArriveOneDialogAtATime) {
    Device device(service, towerWith({}));
    service.gift(device.id, "c:1500");
    service.gift(device.id, "roof:1:7");
    device.play([](Game& game) {
        for (const std::string& gift : {std::string("1,500 coins"), std::string(ZRoofData::info[7].name) + " roof"}) {
            game.tapNote("note_gift");
            EXPECT_EQ(game.dialog(), "Pelltrix sent you " + gift + ".");
            game.answer("accept");
        }
        EXPECT_EQ(ZPlayer::coins(), 1'001'500);
        EXPECT_THAT(ZPlayer::roofs(), ElementsAre(0, 7));
    });
}

} // namespace
} // namespace zorvel
