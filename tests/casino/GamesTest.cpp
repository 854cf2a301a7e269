/*
 * Plays the three casino games through taps and reads the results off the screen, as a player
 * would. The finish functions work out from the visible cards or icons what a single chip should
 * win, using the rules directly, and the tests compare that with the change in the player's money.
 * The shared tests run once for each game through the Table rows, and the last two cover poker and
 * blackjack alone.
 */
#include "casino/CasinoRules.h"
#include "feed/ZCHPost.h"
#include "foundation/PXSoundManager.h"
#include "support/Game.h"

namespace zorvel {
namespace {

void openGame(Game& game, int floor) {
    game.openFloor(floor);
    game.tapSprite("playgame");
}

/// The cards that lie face up between those heights.
std::vector<Card> cardsShown(const Game& game, float low, float high) {
    // A face is named like card_S-12, where S is at place 2 in "HCSD" and so gives the suit, and
    // 12 is the number. Pictures without the dash after one letter are passed over.
    std::vector<Card> cards;
    for (const auto& [name, bounds] : game.see().sprites) {
        if (!name.starts_with("card_") || name[6] != '-' || bounds.y < low || bounds.y > high) continue;
        cards.push_back({Suit(std::string_view("HCSD").find(name[5])), std::stoi(name.substr(7))});
    }
    return cards;
}

/// Each plays the hand or spin that has begun to its end, and gives what the screen then says that a chip wins.
int finishPoker(Game& game) {
    // The cards need time to be dealt before the tap and again after the draw, or the hand would
    // be read half finished.
    game.play(2.1s);
    game.tapAt({-53, -16});
    game.tapSprite("pokerdeal");
    game.play(2s);
    const auto hand = cardsShown(game, -60, 20);
    const auto rank = poker::evaluate(std::span(hand).first<poker::HAND_SIZE>());
    // A hand without a rank pays nothing. Otherwise the rank is the index into the pay table.
    return rank ? poker::PAY_TABLE[*rank].pay : 0;
}

int finishSlots(Game& game) {
    // The spin is over when its looping sound stops. Only then do the icons near height 0 form the
    // line, and at() throws if fewer than three are found there.
    game.playUntil([] { return !PXSoundManager::IsPlayingLoop(); });
    std::vector<int> line;
    for (const auto& [name, bounds] : game.see().sprites) {
        if (name.starts_with("sloticon") && std::abs(bounds.centre().y) < 2) line.push_back(name[8] - '0');
    }
    return slots::pay({line.at(0), line.at(1), line.at(2)});
}

int finishBlackjack(Game& game) {
    // The player's cards lie below the middle of the screen and the dealer's above it, so the two
    // heights choose whose hand is added up.
    const auto total = [&](float low, float high) { return blackjack::HandValue(cardsShown(game, low, high)); };
    for (game.play(1.6s); game.dialog().empty(); game.play(1.6s)) {
        // Draws below 15 and stands from 15 on. While the buttons are away the loop just waits,
        // and a dialog tells it that the hand has ended.
        if (game.findSprite("blackjack_hit")) game.tapSprite(total(-80, 0) < 15 ? "blackjack_hit" : "blackjack_stand");
    }
    return blackjack::outcome(total(-80, 0), total(0, 80)).pay;
}

struct Table {
    int floor;
    const char* startButton;
    int (*finish)(Game&);
    // Says which size the bet button has after a tap stops its pulse: true for the larger, false
    // for the size it had when tapped.
    bool betTapRestoresSize;

    // Test reports name the row by its button, where they would otherwise print raw bytes.
    friend void PrintTo(const Table& table, std::ostream* out) { *out << table.startButton; }
};

class Casino : public testing::TestWithParam<Table> {};

TEST_P(Casino, PaysWhatTheScreenShowsTimesTheBet) {
    const auto [floor, startButton, finish, betTapRestoresSize] = GetParam();
    Game game(towerWith({stocked(floor)}));
    openGame(game, floor);
    // One tap raises the bet to two chips. From here each play costs 2 of the 1000 chips and pays
    // twice what finish() gives for one: after three plays 994 chips are left.
    game.tapSprite("bet");
    // Goes on until three plays have paid, so the plays that pay nothing on the way are checked
    // too.
    for (int wins = 0, plays = 1; wins < 3; ++plays) {
        const std::int64_t bux = ZPlayer::bux();
        game.tapSprite(startButton);
        const int pay = finish(game);
        ASSERT_EQ(ZPlayer::bux(), bux + 2 * pay);
        ASSERT_EQ(ZPlayer::chips(), 1000 - 2 * plays);
        if (!game.dialog().empty()) game.answer("continue");
        wins += pay > 0;
    }
    // The player starts with 100,000 bux, so all that is above it must have been counted as
    // winnings.
    EXPECT_EQ(ZPlayer::winnings(), ZPlayer::bux() - 100'000);
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_P(Casino, TheDaysFirstPlayIsFreeAndTheNextNeedsAChip) {
    const auto [floor, startButton, finish, betTapRestoresSize] = GetParam();
    FloorSave casino = stocked(floor);
    // The last free play now lies a day earlier, which makes today's free play available.
    --casino.lastFreePlayDay;
    Game game(penniless(towerWith({casino})));
    game.play(2s);
    game.openFloor(floor);
    // Opening the floor has already begun the free play, so no button is tapped before finishing
    // it.
    const int pay = finish(game);
    if (!game.dialog().empty()) game.answer("continue");

    game.tapSprite(startButton);
    EXPECT_EQ(game.dialog(), "You need 1 more chips for that.");
    // The player started with nothing, so the bux are exactly what a bet of one chip paid.
    EXPECT_EQ(ZPlayer::bux(), pay);
    EXPECT_EQ(ZPlayer::chips(), 0);
    game.closePages();
    game.openFloor(floor);
    // With the free play used up, opening the floor shows its page instead of starting another
    // game.
    EXPECT_EQ(game.page(), "ZStockFloorInfo");
}

TEST_P(Casino, ATapOnTheBetEndsItsPulse) {
    const Table table = GetParam();
    Game game(towerWith({stocked(table.floor)}));
    openGame(game, table.floor);
    const auto betHeight = [&] { return game.findSprite("bet")->height; };
    const float first = betHeight();
    game.playUntil([&] { return betHeight() != first; });
    const float smaller = std::min(first, betHeight()), larger = std::max(first, betHeight());
    // The tap is made at the smaller size, so that staying as it is and going back to full size
    // give different heights.
    game.playUntil([&] { return betHeight() == smaller; });

    game.tapSprite("bet");
    game.play(2s);
    EXPECT_EQ(betHeight(), table.betTapRestoresSize ? larger : smaller);
}

INSTANTIATE_TEST_SUITE_P(Games, Casino,
                         testing::Values(Table{POKER, "pokerdeal", finishPoker, false},
                                         Table{SLOTS, "slotspin", finishSlots, true},
                                         Table{BLACKJACK, "blackjack_deal", finishBlackjack, false}));

TEST(Poker, TheBetCannotBeRaisedOnceTheCardsAreSeen) {
    Game game(towerWith({stocked(POKER)}));
    openGame(game, POKER);
    // The place is noted while the button is sure to be there, since a tap on a point does not
    // need to find the sprite later.
    const Vec2 betButton = game.findSprite("bet")->centre();
    game.tapSprite("pokerdeal");
    game.play(2.1s);
    game.tapAt(betButton);
    EXPECT_TRUE(game.findLabel("5,000"));
}

TEST(Blackjack, AHandPaysOnceHoweverItIsTappedAndClosed) {
    Game game(towerWith({stocked(BLACKJACK)}));
    // Hands are played until one win has been posted, so both the winning and the losing message
    // may be met on the way.
    for (bool posted = false; !posted;) {
        const std::int64_t bux = ZPlayer::bux();
        openGame(game, BLACKJACK);
        game.tapSprite("blackjack_deal");
        // Tapping one spot 45 times presses whatever appears there. If no dialog has come by then,
        // the game is closed in the middle of the hand, which must still be settled.
        for (int tap = 0; tap < 45; ++tap) game.tap({36, -69});
        if (game.dialog().empty()) game.tapSprite("hud_close");

        game.awaitDialog("!");
        const std::string news = game.dialog();
        game.answer("continue");
        // A second payment would show up here, either as another dialog or as a sum that differs
        // from the one in the message.
        game.play(2s);
        ASSERT_EQ(game.dialog(), "");
        const std::int64_t won = ZPlayer::bux() - bux;
        ASSERT_THAT(news, HasSubstr(won > 0 ? "won " + std::to_string(won) + " bux" : "Better luck"));
        game.closePages();
        posted = std::ranges::any_of(ZPlayer::posts(), [](const ZCHPost* post) {
            return post->toSave().info()->event == CHEventType::CasinoWin;
        });
    }
}

} // namespace
} // namespace zorvel
