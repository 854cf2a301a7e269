/*
 * Guards the table of post templates against edits that would break saves, leave tokens in a text
 * or read badly. Most tests walk over all rows and name the tid of a row that fails. The helpers
 * above them work out which tokens an event can fill and which floors it can name. One test also
 * fills each row with each of those floors and checks the finished text.
 */
#include "feed/ZChatterlyPostData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ZFloorData.h"
#include "feed/ZCHPost.h"
#include "residents/ZHomlet.h"
#include "support/Game.h"

namespace zorvel {
namespace {

using enum CHEventType;
using Tally = std::map<std::string_view, int>;

/// How many rows carry each value of a field, the empty value left out.
Tally tally(std::string_view PostTemplate::*field) {
    Tally counts;
    for (const auto& post : ZChatterlyPostData::posts)
        if (!(post.*field).empty()) ++counts[post.*field];
    return counts;
}

/// The text with every token that its post can fill taken out.
std::string withoutTokens(const PostTemplate& post) {
    std::vector<std::string_view> tokens{"%r10%", "%r100%", "%r1000%", "%sourcename%", "%city%", "%rname%"};
    // Only posts about a floor can fill these two, so in other rows they stay and are caught.
    if (post.event != None && post.event != Character) tokens.insert(tokens.end(), {"%floor%", "%floorprod%"});
    std::string text(post.text);
    // An underscore takes the token's place, so that the text on its two sides cannot join into a
    // new token. It holds no percent sign, so the search comes to an end.
    for (auto token : tokens)
        for (auto at = text.find(token); at != text.npos; at = text.find(token)) text.replace(at, token.size(), "_");
    return text;
}

/// Every floor that a post of this event can be about; only null for the posts that have no floor.
std::vector<const FloorInfo*> floorsNamedBy(CHEventType event) {
    const auto names = [event](FloorType type) {
        switch (event) {
        case FullyStocked:
        case FloorClosed:
        case HomletHired: return isBusiness(type);
        case CasinoWin: return type == FloorType::Casino;
        case Checkout:
        case Checkin: return type == FloorType::Hotel;
        case NewFloor: return isBusiness(type) || type == FloorType::Hotel;
        case None:
        case Character: return false;
        }
        // Reached only by a value outside the listed events.
        return false;
    };
    std::vector<const FloorInfo*> floors;
    for (const FloorInfo& floor : ZFloorData::info)
        if (names(floor.type)) floors.push_back(&floor);
    // A null entry still gives the caller one round, so that posts without a floor are checked
    // too.
    if (floors.empty()) floors.push_back(nullptr);
    return floors;
}

/// Whether an article or a possessive stands straight before an article: a floor whose name has its own, such as
/// "The King Klub" or "La Cuisine", reads wrong after one more.
bool putsAnArticleBeforeAnother(std::string_view text) {
    static const std::set<std::string, std::less<>> leading{"the", "a", "an", "my", "our", "your", "their"};
    static const std::set<std::string, std::less<>> articles{"the", "a", "an", "la"};
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    std::string lower;
    for (unsigned char c : text) lower += static_cast<char>(std::tolower(c));
    std::string_view previous;
    for (auto at = lower.find_first_of(letters); at != lower.npos; at = lower.find_first_of(letters, at)) {
        // The last word may run to the end of the text, where the search finds nothing.
        const auto end = std::min(lower.find_first_not_of(letters, at), lower.size());
        const std::string_view word(lower.data() + at, end - at);
        if (articles.contains(word) && leading.contains(previous)) return true;
        // Only a space straight after a word keeps it as the previous one. In "the, a" the comma
        // clears it, so the pair does not count.
        previous = end < lower.size() && lower[end] == ' ' ? word : std::string_view();
        at = end;
    }
    return false;
}

TEST(PostTable, RowsStandWhereSavesExpectThem) {
    int index = 0;
    // A row's tid is its index, so one row inserted in the middle would shift all later ones. The
    // first mismatch ends the test, as the rest would only repeat it.
    for (const auto& post : ZChatterlyPostData::posts) ASSERT_EQ(post.tid, index++);
}

TEST(PostTable, EveryEventCharacterAndSeasonHasItsPosts) {
    std::map<CHEventType, int> byEvent;
    for (const auto& post : ZChatterlyPostData::posts) {
        ++byEvent[post.event];
        // Holds both ways: a Character row names its character, and no other row does.
        EXPECT_EQ(post.event == Character, !post.character.empty()) << post.tid;
        EXPECT_TRUE(post.holiday.empty() || post.event == None) << post.tid;
    }
    // clang-format off
    EXPECT_EQ(byEvent, (std::map<CHEventType, int>{
        {None, 479}, {FullyStocked, 64}, {FloorClosed, 34}, {CasinoWin, 20}, {Checkout, 19},
        {Checkin, 87}, {HomletHired, 57}, {NewFloor, 47}, {Character, 340}}));
    // These counts add up to the 340 Character rows above: 2 × 24 + 7 × 23 + 5 × 22 + 21. The 105
    // holiday rows below are part of the 479 without an event.
    EXPECT_EQ(tally(&PostTemplate::character), (Tally{
        {"artmajor", 24}, {"dorajarr", 24}, {"theking", 23}, {"zombiebob", 23}, {"jimmythepip", 23},
        {"donnaprima", 23}, {"dukesilver", 23}, {"rustyplummer", 23}, {"herblemmon", 23}, {"clarkbizwald", 22},
        {"sergeantgarza", 22}, {"biffbillions", 22}, {"danioshane", 22}, {"djbeatz", 22}, {"kidknockout", 21}}));
    // clang-format on
    EXPECT_EQ(tally(&PostTemplate::holiday), (Tally{{"Halloween", 50}, {"The Holidays", 55}}));
}

TEST(PostTable, TextsSuitTheCardTheFontAndTheSave) {
    // Square brackets are kept out because Block uses them to mark its tags in a save.
    auto allowed = [](char c) { return c == '\n' || (c >= ' ' && c <= '~' && c != '[' && c != ']'); };
    for (const auto& post : ZChatterlyPostData::posts) {
        EXPECT_GE(post.text.size(), 3u) << post.tid;
        EXPECT_LE(post.text.size(), 159u) << post.tid;
        EXPECT_TRUE(std::ranges::all_of(post.text, allowed)) << post.tid;
    }
}

TEST(PostTable, NoTokenIsLeftUnfilled) {
    for (const auto& post : ZChatterlyPostData::posts) {
        const auto text = withoutTokens(post);
        for (auto at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
            // A sign straight after a digit, as in "50% off", is ordinary text. In a leftover
            // "%floor%" the first sign has no digit before it and fails.
            const bool isPercentage = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
            EXPECT_TRUE(isPercentage) << post.tid << ": " << post.text;
        }
    }
}

TEST(PostTable, NoFilledPostPutsAnArticleBeforeAnother) {
    Game game;
    const auto writer = make<ZHomlet>(12345);
    for (const auto& post : ZChatterlyPostData::posts) {
        for (const FloorInfo* floor : floorsNamedBy(post.event)) {
            // Goes through the real filling, because an article may come from the floor's name and
            // not from the row's text.
            const std::string body = make<ZCHPost>(post, *writer, floor)->body();
            EXPECT_FALSE(putsAnArticleBeforeAnother(body)) << post.tid << ": " << body;
        }
    }
}

TEST(PostTable, NoTwoPostsSayTheSame) {
    std::map<std::string, int> rowOf;
    for (const auto& post : ZChatterlyPostData::posts) {
        std::string letters;
        for (unsigned char c : post.text)
            if (std::isalpha(c)) letters += static_cast<char>(std::toupper(c));
        // An existing entry is left as it is and returned, so the message can name the earlier
        // row.
        const auto [first, isNew] = rowOf.emplace(letters, post.tid);
        EXPECT_TRUE(isNew) << post.tid << " repeats " << first->second;
    }
}

TEST(PostTable, MediaAreCompleteAndLinksLeadToNoRealSite) {
    auto isExampleLink = [](std::string_view link) {
        // The ending .example is reserved, so no real site can answer there.
        return link.starts_with("https://video.example/") || link.starts_with("https://store.example/");
    };
    std::vector<std::string_view> animations;
    int links = 0;
    for (const auto& post : ZChatterlyPostData::posts) {
        SCOPED_TRACE(post.tid);
        // Path and type go together, and only atlas images have a frame time.
        EXPECT_EQ(post.mediaPath.empty(), post.mediaType == PostMediaType::None);
        EXPECT_EQ(post.ftime > 0, post.mediaType == PostMediaType::AtlasImage);
        if (post.mediaType == PostMediaType::AtlasImage) animations.push_back(post.mediaPath);
        if (post.mediaType != PostMediaType::WWWLink) continue;
        ++links;
        // The links for the two platforms may be empty. The general one cannot be, as the check
        // above has already shown.
        for (auto link : {post.mediaPath, post.mediaPathIos, post.mediaPathAndroid})
            EXPECT_TRUE(link.empty() || isExampleLink(link)) << link;
    }
    // Compared in table order, so moving these rows would fail too.
    EXPECT_EQ(animations, (std::vector<std::string_view>{"actor", "dino", "dude"}));
    EXPECT_EQ(links, 10);
}

} // namespace
} // namespace zorvel
