/*
 * Works out what a hand or a row of icons is worth, from its arguments alone and with no state
 * kept between calls. In evaluate and outcome the order of the tests carries the rules, so moving
 * a line can change a result.
 */
#include "casino/CasinoRules.h"

#include <algorithm>
#include <bit>

namespace zorvel {

std::optional<poker::Rank> poker::evaluate(std::span<const Card, HAND_SIZE> hand) {
    // Each mask has bit n set when the hand holds rank n at least that often.
    unsigned once = 0, twice = 0, thrice = 0, fourTimes = 0;
    bool flush = true;
    for (const Card& card : hand) {
        const unsigned rank = 1u << card.num;
        // Highest count first, so a card moves its rank up one mask at a time; in the reverse
        // order a single card would fill all four.
        fourTimes |= thrice & rank;
        thrice |= twice & rank;
        twice |= once & rank;
        once |= rank;
        flush = flush && card.suit == hand[0].suit;
    }

    constexpr unsigned FIVE_IN_A_ROW = 0b11111;
    constexpr unsigned ACE_TO_FIVE = 1u << Card::ACE | 0b1111u << 2;
    // Shifting out the empty low bits turns 5 to 9 into 0b11111; a pair leaves fewer bits and
    // cannot match. An ace is 14, so ace to five needs its own mask.
    const bool straight = once >> std::countr_zero(once) == FIVE_IN_A_ROW || once == ACE_TO_FIVE;
    const bool twoRanksPaired = std::popcount(twice) == 2;

    if (flush && straight) return once == FIVE_IN_A_ROW << 10 ? RoyalFlush : StraightFlush;
    if (fourTimes) return FourOfAKind;
    if (thrice && twoRanksPaired) return FullHouse;
    if (flush) return Flush;
    if (straight) return Straight;
    if (thrice) return ThreeOfAKind;
    if (twoRanksPaired) return TwoPair;
    if (twice >> Card::JACK) return JacksOrBetter;
    return std::nullopt;
}

int slots::pay(const std::array<int, NumReels>& icons) {
    // WILD is 0, so the largest icon is the one a line would be made of: {0, 3, 3} pays
    // linePay(3), or 100, while {0, 2, 5} pays 10 for its wild.
    const int candidate = std::ranges::max(icons);
    const bool line = std::ranges::all_of(icons, [&](int icon) { return icon == candidate || icon == WILD; });
    return line ? linePay(candidate) : WILD_PAY * int(std::ranges::count(icons, WILD));
}

int blackjack::HandValue(std::span<const Card> faceUpCards) {
    int total = 0;
    bool hasAce = false;
    for (const Card& card : faceUpCards) {
        hasAce = hasAce || card.num == Card::ACE;
        total += card.num == Card::ACE ? 1 : std::min(card.num, 10);
    }
    // At most one ace can count 11, as two would make 22: ace, ace and nine are 11 and become 21.
    return hasAce && total + 10 <= TWENTY_ONE ? total + 10 : total;
}

Outcome blackjack::outcome(int playerTotal, int dealerTotal) {
    if (playerTotal == dealerTotal) return {"Push", BasePushPay};
    if (playerTotal == TWENTY_ONE) return {"Twenty One", BaseBlackjackPay};
    if (playerTotal > TWENTY_ONE) return {"You busted", 0};
    if (dealerTotal > TWENTY_ONE) return {"Dealer Busts", BaseWinPay};
    if (dealerTotal < playerTotal) return {"Player wins", BaseWinPay};
    return {"Dealer wins", 0};
}

} // namespace zorvel
