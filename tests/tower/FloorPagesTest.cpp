/*
 * Plays the tower's pages as a finger would: a test builds a save, starts a Game on it, opens a
 * page, taps labels or sprites, lets time pass and answers the dialogs that come up. Results are
 * read from the floors and from ZPlayer, whose state is static, so the Game has to exist before
 * anything is read from it. Expected balances count from the 1'000'000 coins and 100'000 bux that
 * the saves start with.
 */
#include "support/Game.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

TEST(Floor, AnArrivedOrderWaitsForATapAndThenSells) {
    Game game(towerWith({staffed(PIZZERIA)}));
    ZFloor& pizzeria = game.floor(PIZZERIA);
    // Worked out before the order is placed, since the coins are to go when the product is tapped
    // and not when the stock arrives.
    const std::int64_t afterPaying = ZPlayer::coins() - pizzeria.CostToStockTier(0);
    game.openFloor(PIZZERIA);
    game.tapLabel("breadsticks");
    game.wait(2min);
    // Two minutes are enough for the order to arrive, yet the floor has no stock until its note is
    // tapped.
    EXPECT_EQ(pizzeria.StockForTier(0), 0);
    EXPECT_EQ(ZPlayer::coins(), afterPaying);

    game.tapAt(pizzeria.note()->localToGlobal({}));
    EXPECT_EQ(pizzeria.StockForTier(0), 36);
    game.wait(1h);
    EXPECT_EQ(pizzeria.StockForTier(0), 0);
    // All 36 pieces sell within the hour, at one coin each.
    EXPECT_EQ(ZPlayer::coins(), afterPaying + 36);
}

TEST(Floor, ARushedOrderCostsBuxAndADreamerDoublesIt) {
    FloorSave pizzeria = staffed(PIZZERIA, 5);
    pizzeria.slots[0].resident->dreamFloorId = PIZZERIA;
    Game game(towerWith({pizzeria}));
    game.openFloor(PIZZERIA);
    game.tapLabel("breadsticks");
    game.openFloor(PIZZERIA);
    // The first tap placed the order. Tapping the same product while that order is under way
    // brings up the offer to hurry it, here for 9 bux.
    game.tapLabel("breadsticks");
    game.answer("yes");
    EXPECT_EQ(ZPlayer::bux(), 100'000 - 9);
    // A plain order would bring 900. The resident in slot 0 dreams of this floor, which makes it
    // 1800.
    EXPECT_EQ(game.floor(PIZZERIA).StockForTier(0), 2 * 900);
}

TEST(Floor, IsUpgradedAndMovedButNeverPastTheLobbyOrTheSlot) {
    Game game(towerWith({staffed(PIZZERIA), empty(SHOP), empty(HOTEL)}));
    game.openFloor(PIZZERIA);
    game.tapSprite("button_upgrade");
    game.answer("yes");
    game.dismissDialogs();
    EXPECT_TRUE(game.seesText("Level 2"));

    game.tapSprite("button_move");
    // Three seconds of holding ask for more moves than there is room for. The floor must stop at
    // 4, the top of the three floors, and on the way down at 2, just above the lobby.
    for (const auto& [buttonX, story] : {std::pair{-40.0f, 4}, {40.0f, 2}}) {
        game.down({buttonX, -90});
        game.play(3s);
        game.up({buttonX, -90});
        EXPECT_EQ(game.floor(PIZZERIA).story, story);
    }

    // The result is dropped: the call is made so that the check below sees just the sounds from
    // here on.
    game.log();
    game.down({-1, -90});
    game.move({1, -90});
    game.up({1, -90});
    // The loop left the floor at 2. Pressing at x = -1, on the upward side, lifts it to 3, and
    // slipping to x = 1, on the downward side, must not take it to 2 again.
    EXPECT_EQ(game.floor(PIZZERIA).story, 3) << "a finger that slips across the middle moved it back";
    EXPECT_THAT(game.log().sounds, Not(Contains("menuClick")));
}

TEST(Floor, AHeldMoveRepeatsSoonerAndSoonerUntilLetGo) {
    Game game(busyTower(16));
    ZFloor& moved = *ZPlayer::floors()[1];
    game.openFloor(moved.floorId());
    game.tapSprite("button_move");
    const Vec2 up{-40, -90};
    const struct {
        const char* hold;
        int frames;
        /// Seconds after the press.
        std::vector<double> moves;
    } holds[] = {
        {"a short press moves once", 25, {0}},
        {"the first repeat comes after half a second, each next a tenth sooner, down to a tenth",
         100,
         {0, 0.5, 0.9, 1.2, 1.4, 1.5, 1.6}},
        {"a new press starts again from half a second", 40, {0, 0.5}},
    };
    // The same floor is used for all the holds and ends 1 + 7 + 2 = 10 storeys higher, so the
    // tower needs that much room above it. The frame counts leave no doubt about the number of
    // moves: 25 frames are 0.42 seconds, short of the first repeat, and 100 are 1.67, between the
    // repeats at 1.6 and 1.7.
    for (const auto& [hold, frames, moves] : holds) {
        SCOPED_TRACE(hold);
        int story = moved.story;
        std::vector<double> seen;
        for (int frame = 0; frame <= frames; ++frame) {
            // Frame 0 is the press itself, so a move it causes is recorded at 0 seconds.
            frame == 0 ? game.down(up) : game.frames(1);
            // exchange returns the storey of the frame before and stores the present one, so each
            // change is recorded once.
            if (std::exchange(story, moved.story) != moved.story) seen.push_back(frame / 60.0);
        }
        game.up(up);
        game.play(1s);
        // `story` still holds the storey from the last held frame, so a move during the second
        // after letting go would show here.
        EXPECT_EQ(moved.story, story) << "letting go stops it";
        // An ASSERT, because the loop below uses the same index for both lists.
        ASSERT_EQ(seen.size(), moves.size());
        // A repeat may come up to one and a half frames, 0.025 seconds, early or late.
        for (std::size_t move = 0; move < moves.size(); ++move) EXPECT_NEAR(seen[move], moves[move], 1.5 / 60);
    }
}

TEST(Floor, IsBuiltForCoinsAndHurriedForBux) {
    Game game(towerWith({empty(HOTEL), empty(SLOTS), empty(SHOP)}));
    const std::int64_t price = ZTowerPage::NewFloorCost();
    // Floor 0 stands for the empty slot on top, where opening it offers to build.
    game.openFloor(0);
    game.answer("yes");
    EXPECT_EQ(ZPlayer::coins(), 1'000'000 - price);
    // The lobby is at 0 and the three floors of the save at 1 to 3, so the new one is at 4.
    ZFloor& site = *ZPlayer::floors()[4];
    EXPECT_FALSE(site.isConstructed());

    game.tapStorey(site);
    game.answer("hurry");
    EXPECT_EQ(ZPlayer::bux(), 100'000 - 72);
    EXPECT_THAT(game.dialog(), HasSubstr("has finished construction"));
}

TEST(Hotel, ABookedGuestPaysOnLeaving) {
    Game game(towerWith({empty(HOTEL)}));
    game.openFloor(HOTEL);
    game.tapLabel("tap to find guest");
    // Booking costs 3 bux and leaves the coins alone; the guest's 88 coins come at the checkout
    // below.
    EXPECT_THAT(balances(), ElementsAre(1'000'000, 100'000 - 3, 1000));
    game.wait(15min);
    game.log();
    game.tapLabel("done");
    EXPECT_THAT(game.log().sounds, Contains("checkin"));
    EXPECT_TRUE(game.floor(HOTEL).AllBedsEmpty());
    EXPECT_EQ(ZPlayer::coins(), 1'000'088);
}

TEST(Lobby, EachVIPDoesTheirService) {
    FloorSave site = empty(PIZZERIA);
    // Opening two hours from now means that the floor is still being built, which gives the
    // engineer something to finish.
    site.openDate = NOON + 2 * TICKS_PER_HOUR;
    const struct {
        VIPType type;
        const char* role;
        FloorSave floor;
        bool (*served)(const ZFloor&);
    } cases[] = {
        {VIPType::Engineer, "construction", site, [](const ZFloor& floor) { return floor.isConstructed(); }},
        {VIPType::TravelAgent, "Travel Agent", empty(HOTEL), [](const ZFloor& floor) { return floor.isFull(); }},
        {VIPType::Deliveryman, "Delivery", staffed(PIZZERIA), [](const ZFloor& floor) { return floor.isFull(); }},
        {VIPType::Bellhop, "Housekeeper", staffed(HOTEL), [](const ZFloor& floor) { return floor.AllBedsEmpty(); }},
    };
    for (const auto& [type, role, floor, served] : cases) {
        SCOPED_TRACE(role);
        Game game(withVisitor(towerWith({floor}), type));
        game.openFloor(100);
        game.tapLabel(role);
        // The case's one floor stands on storey 2, right above the lobby.
        game.driveTo(2);
        // Arriving must not be enough, as the visitor asks first. This also shows that the
        // condition was not already met before the service.
        EXPECT_FALSE(served(game.floor(floor.floorId)));
        game.answer("yes");
        game.play(3s);
        EXPECT_TRUE(served(game.floor(floor.floorId)));
    }
}

TEST(Lobby, QuickStockFillsEveryStaffedFloorForThePriceItNames) {
    Game game(towerWith({staffed(PIZZERIA, 3), staffed(SHOP), empty(SLOTS)}));
    // Taken before the purchase, while the floors are still empty and the price is the one the
    // dialog will name.
    const QuickStockPrice price = ZPlayer::QuickStockCost();
    game.openFloor(100);
    game.tapLabel("quick stock!");
    EXPECT_THAT(game.dialog(), HasSubstr(withThousands(price.coins)));
    game.answer("yes");
    EXPECT_EQ(ZPlayer::bux(), 100'000 - price.bux);
    EXPECT_TRUE(game.floor(PIZZERIA).isFull() && game.floor(SHOP).isFull());
    // Nobody works on this floor, so quick stock must pass it over.
    EXPECT_EQ(game.floor(SLOTS).stockedTiers(), 0);
}

TEST(Shops, EachSellsItsNextLookAndSwitchesBackForFree) {
    const struct {
        const char* tab;
        int (*installed)();
    } shops[] = {{"tab_elevator", ZPlayer::liftId}, {"tab_roof", ZPlayer::roofId}, {"tab_lobby", ZPlayer::lobbyId}};
    // Both arrows use the same sprite, so they are told apart by position. x is 0 in the middle of
    // the screen, and the product is positive just for the arrow on the wanted side.
    const auto browse = [](Game& game, float side) {
        game.tapSprite("arrow_button", [side](const Rect& arrow) { return arrow.centre().x * side > 0; });
    };
    Game game(withVisitor(towerWith({empty(HOTEL)}), VIPType::Applicant));
    game.openMenu("menu_elevator");
    for (const auto& [tab, installed] : shops) {
        SCOPED_TRACE(tab);
        const int before = installed();
        const auto rich = balances();
        game.tapSprite(tab);
        browse(game, 1);
        game.tapSprite("dialog_button");
        game.answer("buy");
        EXPECT_NE(installed(), before);
        const auto poorer = balances();
        // Balances compare item by item from the first, so fewer coins count as poorer, and so do
        // equal coins with fewer bux.
        EXPECT_LT(poorer, rich);

        browse(game, -1);
        game.tapLabel("SWITCH");
        EXPECT_EQ(installed(), before);
        EXPECT_EQ(balances(), poorer);
    }
    // The applicant waiting in the lobby must still be there after the lobby has been exchanged
    // and switched back.
    EXPECT_EQ(ZPlayer::floors()[0]->residentCount(), 1);

    game.tapSprite("tab_elevator");
    game.tapLabel("upgrade motor");
    game.answer("yes");
    EXPECT_EQ(ZPlayer::liftSpeed(), 1.25f);
}

TEST(Tower, ZoomingOutShowsEveryFloorUntilThePageCloses) {
    Game game(busyTower(12));
    // This floor is too high up to be seen in the ordinary view, so its label can be found just
    // while the tower is zoomed out.
    const std::string_view top = ZPlayer::floors()[10]->name();
    game.openMenu("menu_architect");
    game.frames(2);
    EXPECT_TRUE(game.findLabel(top));
    game.closePages();
    game.frames(2);
    EXPECT_FALSE(game.findLabel(top));
}

TEST(Refusals, EachSaysWhyAndChangesNothing) {
    // One floor serves several refusals: at level 10 it cannot be upgraded further, and the order
    // under way since NOON blocks a second one and holds on to its workers.
    FloorSave ordering = staffed(SHOP, 10);
    ordering.stockingTier = 0;
    ordering.stockingStartTime = NOON;
    const PlayerSave save = penniless(withVisitor(
        withVisitor(towerWith({staffed(PIZZERIA), ordering, empty(SLOTS), empty(HOTEL)}), VIPType::Engineer),
        VIPType::Applicant));
    const struct {
        int floor;
        std::vector<std::string_view> taps;
        const char* reason;
    } cases[] = {
        {PIZZERIA, {"breadsticks"}, "more coins"},
        {PIZZERIA, {"button_upgrade", "yes"}, "30 more bux"},
        {SHOP, {"button_upgrade"}, "maximum level"},
        {SHOP, {"Disguises"}, "single product at a time"},
        {SHOP, {"Clown Nose", "yes"}, "more bux"},
        {SHOP, {"pip_window", "pip_focus_job_button"}, "while it is being restocked"},
        {SHOP, {"pip_window", "pip_focus_evict_button"}, "cannot be removed"},
        {SLOTS, {"green beer"}, "You need 2 workers"},
        {SLOTS, {"playgame"}, "floor is closed"},
        {SLOTS, {"hire", "applicant", "hire"}, "more coins"},
        {HOTEL, {"tap to find guest"}, "3 more bux"},
        {100, {"construction"}, "floor under construction"},
        {100, {"quick stock!", "yes"}, "more coins"},
        {0, {"yes"}, "more coins"},
        {0, {"button_buildnow"}, "more bux"},
    };
    // Gives the whole save as a block, with the parts blanked that may change while the pages are
    // merely being used. Everything else has to stay equal after each refusal, including the
    // lobby's first two slots.
    const auto lasting = [] {
        PlayerSave now = ZPlayer::toSave();
        now.values.tp = 0;
        now.posts.clear();
        now.floors[0].slots[2] = now.floors[0].slots[3] = now.floors[0].slots[4] = {}; // whoever happens to arrive
        return now.ToBlock();
    };
    // All the cases run in this one Game, so each relies on those before it having changed nothing
    // and on closePages() having cleared the screen.
    Game game(save);
    const std::string before = lasting();
    for (const auto& [floor, taps, reason] : cases) {
        SCOPED_TRACE(taps[0]);
        game.openFloor(floor);
        // An entry may name a sprite or a label; if both are on the screen, the sprite is tapped.
        for (const std::string_view tap : taps) game.findSprite(tap) ? game.tapSprite(tap) : game.tapLabel(tap);
        EXPECT_THAT(game.dialog(), HasSubstr(reason));
        game.closePages();
        EXPECT_EQ(lasting(), before);
    }
}

} // namespace
} // namespace zorvel
