/*
 * Tests the rules of the three casino games as plain functions, without a screen or a player.
 * Poker is checked against the known number of hands of each rank, slots and blackjack against a
 * few chosen cases.
 */
#include <gmock/gmock.h>

#include "casino/CasinoRules.h"

namespace zorvel {
namespace {

TEST(PokerRules, EveryHandOfTheDeckIsRankedAsTheOddsSay) {
    std::array<int, std::size(poker::PAY_TABLE)> counts{};
    Card hand[poker::HAND_SIZE];
    // A lambda cannot name itself, so it is passed along as next. Each card comes from further on
    // in the deck than the one before, so each of the 2,598,960 hands is dealt once and in one
    // order only.
    const auto deal = [&](const auto& next, int held, int from) -> void {
        if (held == poker::HAND_SIZE) {
            if (const auto rank = poker::evaluate(hand)) ++counts[*rank];
            return;
        }
        for (int index = from; index < DECK_SIZE; ++index) {
            hand[held] = deckCard(index);
            next(next, held + 1, index + 1);
        }
    };
    deal(deal, 0, 0);
    // The ranks run from the most common to the rarest. Of the 1,098,240 hands with one pair only
    // those of 4 of the 13 numbers pay, which gives 337,920.
    EXPECT_THAT(counts, testing::ElementsAre(337'920, 123'552, 54'912, 10'200, 5108, 3744, 624, 36, 4));
}

TEST(SlotRules, TheWildStandsInForAnyIcon) {
    // Icon 0 is the wild: 5, 0, 5 pays as a line of 5s. A single wild between two different icons
    // still pays 10.
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{0, 0, 0}, 500}, {{1, 1, 1}, 150}, {{5, 0, 5}, 50}, {{0, 0, 2}, 125}, {{0, 1, 2}, 10}, {{1, 1, 2}, 0},
    };
    for (const auto& [icons, pay] : cases) EXPECT_EQ(slots::pay(icons), pay) << testing::PrintToString(icons);
}

TEST(BlackjackRules, AcesGiveWayAndTotalsDecide) {
    const auto value = [](std::initializer_list<int> numbers) {
        std::vector<Card> cards;
        for (const int number : numbers) cards.push_back({Suit::Clubs, number});
        return blackjack::HandValue(cards);
    };
    EXPECT_EQ(value({14, 13}), 21);
    // An ace is 14 and counts 11 or 1. Here one gives way: 11 + 1 + 9 = 21. In the next hand both
    // do, and 1 + 1 + 10 + 10 is still 22.
    EXPECT_EQ(value({14, 14, 9}), 21);
    EXPECT_EQ(value({14, 14, 12, 11}), 22);

    // Each row holds the player's total, the dealer's total and the pay. A player above 21 gets
    // nothing, a dealer above 21 loses to any hand that is not, and a tie pays 15.
    const std::array<int, 3> cases[] = {{21, 10, 80}, {22, 10, 0},  {12, 22, 30},
                                        {20, 19, 30}, {18, 18, 15}, {17, 18, 0}};
    for (const auto [player, dealer, pay] : cases)
        EXPECT_EQ(blackjack::outcome(player, dealer).pay, pay) << player << " against " << dealer;
}

} // namespace
} // namespace zorvel
