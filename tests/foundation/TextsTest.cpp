/*
 * Pins the exact text that numbers, durations, names and save blocks turn into, and what is
 * accepted on the way back. Each test feeds literal input to the helpers and needs neither a game
 * nor a scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/Block.h"
#include "foundation/PXInt.h"
#include "foundation/PXUtils.h"
#include "foundation/Text.h"

namespace zorvel {
namespace {

using namespace PXUtils;

TEST(Texts, ComeOutAsPlayersAndSavesExpect) {
    // An index becomes part of the tag, even 0 or -1. Durations change unit a minute late: 3659 s
    // is still "60m" and 3660 s is "1h 1m". The long form cuts digits, 123.456 to "123.4M", while
    // the shortest rounds 123.456 to "123.46K". Base 26 drops the sign: 7 × 17576 + 0 × 676 + 16 ×
    // 26 + 8 = 123456.
    const std::pair<std::string, std::string_view> cases[] = {
        {Block::Val("p_coin", 42000), "[p_coin]42000[p_coin]"},
        {Block::Val("f_stk", -5, 0), "[f_stk0]-5[f_stk0]"},
        {Block::Val("k", "text", -1), "[k-1]text[k-1]"},
        {Block::Val("k", true), "[k]True[k]"},
        {Block::Val("k", 1.0f), "[k]1[k]"},
        {Block::Val("k", 1.0f / 3), "[k]0.3333333[k]"},
        {Block::Val("k", ~std::uint64_t(0)), "[k]18446744073709551615[k]"},
        {secondsToString(-1), "DONE!"},
        {secondsToString(59), "< 1m"},
        {secondsToString(3659), "60m"},
        {secondsToString(3660), "1h 1m"},
        {secondsToString(86459), "24h"},
        {secondsToString(86460), "1d"},
        {secondsToString(90000), "1d 1h"},
        {numAbrvStr(-123456), "-123,456"},
        {numAbrvStr(999999), "999,999"},
        {numAbrvStr(1000000), "1.000M"},
        {numAbrvStr(123456789), "123.4M"},
        {numAbrvStr(1234567890123), "1.234B"},
        {numAbrvStrShortest(123456), "123.46K"},
        {numAbrvStrShortest(1500000000), "1.5000B"},
        {toBase26(0), "A"},
        {toBase26(-123456), "HAQI"},
        {filterString("ab1o z", PXStringFilterType::FriendStr), "B10Z"},
        {filterString("Club #1, [ok]", PXStringFilterType::GroupStr), "Club 1 ok"},
        {cleanString("?!", "none"), "none"},
        {DictionaryItem({{"id", 7}}, "id", "default"), "default"},
        {DictionaryItem("no object", "id", "default"), "default"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Texts, AreReadBackOrRefused) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseFloat("1E+07"), 1e7f);
    EXPECT_EQ(parseBool("tRUE"), true);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "1x", "+-1", "2147483648", "1.0"}) EXPECT_EQ(parseInt(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_EQ(parseFloat(text), std::nullopt) << text;

    EXPECT_EQ(fromBase26("HAQI"), 123456);
    // The first part counts hundreds, 1 × 100 + 15 = 115, and the third is ignored. A text that is
    // no version, or whose hundreds overflow, gives 0.
    EXPECT_EQ(versionStrToInt("1.15.3"), 115);
    EXPECT_EQ(versionStrToInt("3"), 300);
    for (const char* text : {"UNAVAIL", "1.x", "2147483647.1"}) EXPECT_EQ(versionStrToInt(text), 0) << text;
}

TEST(Block, FindsTheTextBetweenTheFirstTwoOfExactlyItsTags) {
    EXPECT_EQ(Block::GetBlock("[a]x[a]y[a]", "a"), "x");
    EXPECT_EQ(Block::GetBlock("[a][a]", "a"), "");
    // The tag story10 must not pass for story with index 1. Tags inside the block come back
    // untouched.
    EXPECT_EQ(Block::GetBlock("[story10]x[story10][story1][k]y[k][story1]", "story", 1), "[k]y[k]");
    EXPECT_FALSE(Block::HasBlock("[a]x", "a"));
    EXPECT_FALSE(Block::HasBlock("[k0]x[k0][key]x[key]", "k"));
}

TEST(PXInt, ReadsBackOnlyWhatWasSignedWithItsSalt) {
    const std::string text = PXInt(150, "salt").ToString();
    // Three digits and one more character, then 32 that depend on the salt.
    ASSERT_EQ(text.size(), 4u + 32);
    // A leading zero leaves the number at 150, but the 9 below makes it 9150, which no longer fits
    // its signature and reads as 0.
    EXPECT_EQ(PXInt::Parse("0" + text + ".more", "salt").value(), 150);
    EXPECT_EQ(PXInt::Parse(text, "pepper").value(), 0);
    EXPECT_EQ(PXInt::Parse("9" + text, "salt").value(), 0);
    EXPECT_EQ(PXInt::Parse("150", "salt").value(), 0);
}

} // namespace
} // namespace zorvel
