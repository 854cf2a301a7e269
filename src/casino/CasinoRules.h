#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

/// What the three games pay, in bux for each chip bet.
namespace zorvel {

enum class Suit { Hearts, Clubs, Spades, Diamonds };

struct Card {
    static constexpr int JACK = 11;
    static constexpr int ACE = 14;

    Suit suit;
    /// 2 to `ACE`.
    int num;
};

inline constexpr int DECK_SIZE = 52;

constexpr Card deckCard(int index) {
    constexpr Suit ORDER[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
    return {ORDER[index / 13], index % 13 + 2};
}

/// A result with its name on the screen. One that pays 0 is a loss.
struct Outcome {
    std::string_view text;
    int pay;
};

namespace poker {

inline constexpr int HAND_SIZE = 5;

enum Rank { JacksOrBetter, TwoPair, ThreeOfAKind, Straight, Flush, FullHouse, FourOfAKind, StraightFlush, RoyalFlush };

/// By `Rank`.
inline constexpr Outcome PAY_TABLE[] = {
    {"jacks or better", 10}, {"two pair", 40},        {"three of a kind", 75},  {"straight", 125},     {"flush", 200},
    {"full house", 300},     {"four of a kind", 600}, {"straight flush", 1500}, {"royal flush", 5000},
};

/// None for a hand that wins nothing.
std::optional<Rank> evaluate(std::span<const Card, HAND_SIZE> hand);

} // namespace poker

namespace slots {

inline constexpr int NumReels = 3;
/// The icon that stands in for any other.
inline constexpr int WILD = 0;
/// For a wild that completes no line.
inline constexpr int WILD_PAY = 10;
/// With more, the last icons would pay nothing.
inline constexpr int MOST_ICONS = 7;

/// For three of that icon.
constexpr int linePay(int icon) {
    return icon == WILD ? 500 : 25 * (MOST_ICONS - icon);
}

int pay(const std::array<int, NumReels>& icons);

} // namespace slots

namespace blackjack {

inline constexpr int TWENTY_ONE = 21;
inline constexpr int DEALER_STANDS = 17;
inline constexpr int BasePushPay = 15;
inline constexpr int BaseWinPay = 30;
inline constexpr int BaseBlackjackPay = 80;

/// An ace counts 11, or 1 where that saves the hand.
int HandValue(std::span<const Card> faceUpCards);
Outcome outcome(int playerTotal, int dealerTotal);

} // namespace blackjack

} // namespace zorvel
