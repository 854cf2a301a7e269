/*
 * Runs whole games to check the feed from publishing a post to reading it on its page. Posts come
 * from the table, from a prepared save or from events in a tower, and end up in ZPlayer::posts().
 * The tests then look at the labels in view, the page that a link opens, or the posts themselves.
 */
#include <set>

#include "feed/ZCHPost.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/Game.h"

namespace zorvel {
namespace {

// Takes the first row with that kind of media; the table must have one, since the result of the
// search is used unchecked.
void postFirstWith(PostMediaType media) {
    const auto& posts = ZChatterlyPostData::posts;
    ZCHPost::publish(&*std::ranges::find(posts, media, &PostTemplate::mediaType), make<ZHomlet>(12345));
}

void tapNewestLink(Game& game) {
    // Kept in a local, because the iterator found below points into it.
    const auto labels = game.see().labels;
    // The feed shows links in capitals, while the table has them in small letters.
    const auto isLink = [](const Sight::Item& label) { return label.name.find(".EXAMPLE/") != std::string::npos; };
    game.tapAt(std::ranges::find_if(labels, isLink)->bounds.centre());
}

TEST(Feed, TheNoteOpensItAndItsLinksLeadSomewhere) {
    Game game(towerWith({}));
    postFirstWith(PostMediaType::WWWLink);
    game.tapNote("note_ch");
    EXPECT_EQ(game.page(), "ZCHList");
    tapNewestLink(game);
    EXPECT_THAT(game.log().urls, ElementsAre(testing::StartsWith("http")));

    // Leaves the second post as the only one, so that the next tap cannot hit the first link
    // again.
    ZPlayer::posts().clear();
    postFirstWith(PostMediaType::AtlasImage);
    game.openMenu("menu_chatterly");
    tapNewestLink(game);
    EXPECT_EQ(game.page(), "ZSpriteViewPage");
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST(Feed, ASavedLinkShowsOnlyOnAPostWithoutATemplate) {
    const int plain = int(std::ranges::find(ZChatterlyPostData::posts, PostMediaType::None, &PostTemplate::mediaType) -
                          ZChatterlyPostData::posts.begin());
    const struct {
        int tid;
        PostMediaType saved;
        bool linked;
    } cases[] = {{plain, PostMediaType::WWWLink, false},
                 {ZChatterlyPostData::NUM_POSTS, PostMediaType::WWWLink, true},
                 {ZChatterlyPostData::NUM_POSTS, PostMediaType::None, false}};
    PlayerSave save = towerWith({});
    std::vector<std::string> expected;
    for (const auto& [tid, saved, linked] : cases) {
        const std::string name = "POST " + std::to_string(save.posts.size());
        if (linked) expected.push_back(name);
        save.posts.push_back({.tid = tid,
                              .sourceElem = "white_pixel",
                              .sourceName = name,
                              .date = NOON,
                              .body = "hello",
                              .mediaType = saved,
                              .mediaPath = "https://example.com/",
                              .likes = 1});
    }
    Game game(save);
    game.openMenu("menu_chatterly");
    std::string card;
    std::vector<std::string> shown;
    for (const Sight::Item& label : game.see().labels) {
        // Relies on a card's name coming before its link among the labels: a link belongs to the
        // name seen last.
        if (label.name.starts_with("POST ")) card = label.name;
        if (label.name.find(".EXAMPLE/") != std::string::npos) shown.push_back(card);
    }
    EXPECT_EQ(shown, expected);
}

TEST(Feed, PostsSurviveARestartWithTheirWriters) {
    TemporaryFolder folder;
    std::string body;
    {
        Game game(towerWith({}), {.dataFolder = folder.path()});
        ZCHPost::publish(CHEventType::FullyStocked, make<ZHomlet>(12345), ZFloorData::info[PIZZERIA]);
        ZCHPost::publish(ZChatterlyPostData::RandomWithType(CHEventType::Character, "artmajor"),
                         ZHomlet::character("artmajor"));
        // Copied as text, for the comparison after this game has ended.
        body = ZPlayer::posts()[1]->body();
        game.quit();
    }
    // Given a folder and no save, so the posts can only come from what the first game stored. The
    // inner block has ended that game before this one opens the folder.
    Game game(HeadlessHost::Options{.dataFolder = folder.path()});
    game.openMenu("menu_chatterly");
    EXPECT_TRUE(game.findLabel("Emily Jensen") && game.findLabel("Art Major"));
    EXPECT_EQ(ZPlayer::posts()[1]->body(), body);
}

TEST(Feed, LifeInTheTowerPostsEveryKindOfEvent) {
    FloorSave site = empty(SHOP);
    site.openDate = NOON + TICKS_PER_HOUR;
    Game game(towerWith({staffed(PIZZERIA), empty(HOTEL), site, stocked(SLOTS)}));
    ZFloor &pizzeria = game.floor(PIZZERIA), &hotel = game.floor(HOTEL);
    std::set<CHEventType> posted;
    const auto readFeed = [&] {
        // Empties the feed while reading it, so each post is looked at once. The list taken out
        // lives until the loop ends.
        for (const ZCHPost* post : std::exchange(ZPlayer::posts(), {})) {
            EXPECT_THAT(post->body(), Not(testing::ContainsRegex("%[a-z0-9]+%")));
            posted.insert(post->toSave().info()->event);
        }
    };

    game.play(11s);
    // Each round frees a place and fills it, stocks all tiers, and sends a hotel guest in and out
    // again, so that every such event gets many chances to post.
    for (int round = 0; round < 150; ++round) {
        pizzeria.RemoveHomlet(pizzeria.GuestAtBed(2));
        pizzeria.AddHomlet(ZHomlet::stranger());
        for (int tier = 0; tier < rules::TIERS; ++tier) {
            pizzeria.BeginStockingTier(tier);
            pizzeria.Restock(true);
        }
        hotel.AddHomlet(ZHomlet::stranger(), Arrival::Rider);
        game.skip(3600);
        hotel.Checkout();
        pizzeria.UpdateFloor(true);
        readFeed();
    }
    for (int minute = 0; minute < 60 && posted.size() < 8; ++minute) {
        game.play(1min);
        readFeed();
    }
    using enum CHEventType;
    // CasinoWin is not demanded, but a superset allows it.
    EXPECT_THAT(posted, testing::IsSupersetOf(
                            {None, Character, NewFloor, FloorClosed, FullyStocked, HomletHired, Checkin, Checkout}));
}

} // namespace
} // namespace zorvel
