/*
 * Holds the service's HTTP answers to literal paths, JSON fields and digests, so that a change in
 * how any of them is formed shows up here. Each test has its own running LocalSync, whose database
 * is given the player B10Z with a known salt; with a random one the expected digests could not be
 * written down. Within a test the order matters, because earlier requests create the state that
 * later ones read.
 */
#include "sync/Database.h"
#include "sync/Device.h"

// Every digest here was worked out apart from our code, with the salt "salt" and the key "key".
namespace zorvel {
namespace {

const std::string STORED = "H4sIAAAAAAAAA4suSy2KNdQziAbRAFkLpe8NAAAA";

struct Wire : testing::Test {
    // Members are initialised before this body runs, so the service is already up and the row goes
    // into the folder it is using.
    Wire() { service::Database(sync.folder()).run("INSERT INTO players(id, salt) VALUES('B10Z', 'salt')"); }
    Json get(const std::string& path, const Form& form = {}) { return fetch(sync.port(), path, form); }

    LocalSync sync{START, KEY};
};

TEST_F(Wire, RegisteringIsSignedWithTheKeyAlone) {
    Json reply = get("/register/zorvel/17/2147483646/e367a4d70b7d476f60480874ee3b168d");
    EXPECT_TRUE(reply.contains("success"));
    // Digits and capital letters without A, E, I, O and U.
    EXPECT_THAT(reply["player_id"], testing::MatchesRegex("[0-9BCDFGHJ-NP-TV-Z]{6}"));
    EXPECT_THAT(reply["player_ss"], testing::MatchesRegex("[0-9A-Z]{32}"));
    // With 17 changed to 18 the same digest is refused, so it must cover that part of the path.
    EXPECT_THAT(get("/register/zorvel/18/2147483646/e367a4d70b7d476f60480874ee3b168d"), IsError());
}

TEST_F(Wire, SavesAndDetails) {
    // One digest serves three endpoints here and is sent repeatedly, so it depends neither on the
    // endpoint's name nor on being used just once.
    const std::string player = "zorvel/B10Z/-7/03a4db9edae6668b5f32d52e5d2f68bf";
    EXPECT_EQ(get("/sync/current_version/" + player)["success"], "NotFound");
    get("/sync/push/zorvel/B10Z/5/efb5fe3e5de13241f376f4ff963bcf07", {{"data", STORED}, {"meta", "&level=2"}});

    EXPECT_EQ(get("/sync/current_version/" + player),
              Json({{"success", "Found"}, {"id", "1"}, {"h", "330f734b5ff79e02822a4ec155eb6a28"}}));
    EXPECT_EQ(get("/sync/pull/" + player),
              Json({{"success", "Found"}, {"id", "1"}, {"data", STORED}, {"h", "ed5994357b85a231e4a47948616adc86"}}));
    // The id in small letters finds the same save. Both the digest in the path and the h in the
    // answer differ from those for B10Z, so the spelling sent takes part in each.
    EXPECT_EQ(get("/sync/current_version/zorvel/b10z/-7/b5421d88f3b9333338fd03f93a662b4e")["h"],
              "b2b6e2256d2ac2e0101cdf4a64a42bcf");

    get("/register_email/zorvel/B10Z/5/8c5a4902163a3ca50ee147975048a1b7", {{"email", "a+b@c.d"}});
    get("/verify_device/zorvel/B10Z/" + sync.activationCode());
    // "registered" and "email" depend on the two calls before, in that order: the first causes the
    // activation message, and the second sends back the code from it.
    EXPECT_EQ(get("/player_details/" + player)["player"], R"({
        "player_id": "B10Z", "registered": "1", "email": "a+b@c.d", "blacklisted": "0", "saveVersion": "1",
        "h": "ea75d9c6e4bd3c7d35228bc2e15d14e8"})"_json);
}

TEST_F(Wire, EventsAndTheInbox) {
    Json event = get("/static/zorvel/current.json");
    EXPECT_EQ(event["event_id"], "105720");
    // Monday 2027-03-01 at 00:00 UTC; the end is 604800 seconds later, exactly one week.
    EXPECT_EQ(event["event_start"], "1803859200");
    EXPECT_EQ(event["event_end"], "1804464000");

    get("/event/register_group/zorvel/B10Z/a%2Fb%20%C3%A9/5/f58f2c000fc966a97aa18f2914500959");
    get("/event/send_score/zorvel/1.0.0/B10Z/105720/250/5/6324c84d2fb3543598c8104376069254");
    Json details = get("/event/details/zorvel/B10Z/5/ff8e80c4ae50eea94b3a4d80dafc1a42");
    // The name was sent as a%2Fb%20%C3%A9. The escaped slash must not split the path, so decoding
    // has to come after the path is cut into parts.
    EXPECT_EQ(details["group_name"], "a/b é");
    EXPECT_EQ(details["player_total"], "250");
    EXPECT_EQ(details["event"], event);
    EXPECT_EQ(details["player"]["h"], "cec46d0d10976deaf38b0297725275d6");

    sync.gift("b10z", "b:25");
    // The event lasts seven days and is running at START, so this takes the clock to its end or
    // beyond, and the rewards appear.
    sync.advance(7 * TICKS_PER_DAY);
    EXPECT_EQ(get("/get_items/zorvel/B10Z/5/ff8e80c4ae50eea94b3a4d80dafc1a42"), R"({
        "success": "Found",
        "gifts": [{"gift_id": "1", "gift_to": "B10Z", "gift_from": "1", "gift_type": "Gift", "gift_str": "b:25",
                   "c": 0, "h": "e11cdbfe667e0fe5f96b830cc83744d3"}],
        "event_rewards": [{"event_id": "105720", "world_rank": "1", "group_rank": "1", "reward_str": "chip:50",
                           "h": "05b5072a56572a1a8cfb344048bd8fc9"}]})"_json);
}

TEST_F(Wire, TheAddFriendLinkLeadsIntoTheGameAndNowhereElse) {
    const HttpAnswer answer = sendBytes(sync.port(), requestBytes("/af/zorvel/B10Z"));
    EXPECT_EQ(answer.status, 302);
    EXPECT_THAT(answer.head, testing::HasSubstr("Location: lkzorvel://af/B10Z\r\n"));
    // The codes are an empty one, one with further path parts, and one whose %0D%0A would break
    // the Location header into two lines if it were decoded into it.
    for (const std::string code : {"", "B10Z/register/X", "B%0D%0AX:1"})
        EXPECT_THAT(get("/af/zorvel/" + code), IsError()) << code;
}

} // namespace
} // namespace zorvel
