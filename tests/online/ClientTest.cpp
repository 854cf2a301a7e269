// The game's side of the protocol, against a server that says whatever the test wants.

#include <nlohmann/json.hpp>

#include "game/ZGame.h"
#include "online/PXGlobalEvent.h"
#include "online/PXSync.h"
#include "online/ZFriend.h"
#include "online/ZSyncItems.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "protocol/Base64.h"
#include "protocol/StoredSave.h"
#include "support/Game.h"

namespace zorvel {
namespace {

using Json = nlohmann::json;
using Answer = std::optional<HttpResponse>;

// The tests below count on these values. In particular, the tp of 100 is the mark for a cloud
// save: 101 counts as played more, 100 does not.
PlayerSave member(PlayerSave save = towerWith({empty(PIZZERIA)})) {
    save.values.playerID = "P1";
    save.values.playerSalt = "SALT";
    save.values.playerEmail = "ann@example.com";
    save.values.playerRegistered = true;
    save.values.friends = {"bob|b0b"};
    save.values.tp = 100;
    return save;
}

// An address ends in the nonce and then the signature, so the nonce is the last segment but one.
std::string nonceOf(const HttpRequest& request) {
    const auto segments = split(request.url, '/');
    return std::string(segments[segments.size() - 2]);
}

// SALTKEY is the salt that member() sets followed by the key that the fixture puts in the
// environment. Changing either one means changing this text.
std::string signedFor(const std::string& text) {
    return PXUtils::CalculateMD5Hash(text + "SALTKEY");
}

// Puts a scripted server behind the game. Each request is recorded and then handed to answer,
// which is looked up at every call, so a test can replace it while a game is running. The key is
// set in the constructor, before a test body can start a game.
class Client : public testing::Test {
protected:
    Client() { setenv("ZORVEL_SYNC_KEY", "KEY", true); }
    ~Client() override { unsetenv("ZORVEL_SYNC_KEY"); }

    HeadlessHost::Options options() {
        // The reference passed on points into requests and holds only until the next request is
        // recorded, so an answer must not keep it.
        return {.server = [this](const HttpRequest& request) { return answer(requests.emplace_back(request)); }};
    }
    void answerWith(const Json& reply) {
        answer = [reply](const HttpRequest&) { return HttpResponse{reply.dump()}; };
    }

    std::vector<HttpRequest> requests;
    std::function<Answer(const HttpRequest&)> answer = [](const HttpRequest&) { return HttpResponse{"{}"}; };
};

TEST_F(Client, EachRequestHasItsAddressAndSignature) {
    Game game(member(), options());
    // The event in this reply is the source of the 9 in the score and leaderboard addresses below.
    answerWith({{"success", "NotRegistered"}, {"event", {{"event_id", "9"}, {"event_end", "4000000000"}}}});
    const auto ignore = [](auto&&...) {};
    const std::string version(settings::VERSION);
    // The signed text is mostly the address from the game's name onward, but what is sent in the
    // body can follow the nonce, as with b,C and chip:1:3. The group's name is signed as typed and
    // escaped only in the address, where a bare slash would start another segment.
    const struct {
        std::function<void()> ask;
        /// N stands for the nonce.
        std::string path, signedText;
    } cases[] = {
        {PXSync::getSaveIfNeeded, "/sync/current_version/zorvel/P1/N", "zorvel/P1/N$"},
        {[&] { PXSync::getUpdatePlayerDetails(ignore); }, "/player_details/zorvel/P1/N", "zorvel/P1/N$"},
        {[&] { PXSync::retrieveFriendSave("B0B", ignore); }, "/friend/pull_game/zorvel/P1/B0B/N", "zorvel/P1/B0B/N$"},
        {[&] {
             PXSync::retrieveFriendMeta({"b", "C"}, ignore);
         },
         "/friend/pull_meta/zorvel/P1/N", "zorvel/P1/Nb,C$"},
        {[&] {
             PXSyncItems::sendSyncItem({"b0b", "P1", PXSyncItemType::Play, "chip:1:3"}, ignore);
         },
         "/send_item/zorvel/Play/P1/b0b/N", "zorvel/Play/P1/b0b/Nchip:1:3$"},
        {[&] { PXSyncItems::getSyncVisits(ignore); }, "/get_visits/zorvel/P1/N", "zorvel/P1/N$"},
        {[&] { PXSyncItems::recieveSyncItem({.itemID = "7"}, ignore); }, "/receive_item/zorvel/P1/7/N",
         "zorvel/P1/7/N$"},
        {[&] { PXGlobalEvent::updateGroup("a b/?", ignore); }, "/event/register_group/zorvel/P1/a%20b%2F%3F/N",
         "zorvel/P1/a b/?/N$"},
        {[&] { PXGlobalEvent::updateEventDetails(ignore); }, "/event/details/zorvel/P1/N", "zorvel/P1/N$"},
        {[] { PXGlobalEvent::sendEventScore(80); }, "/event/send_score/zorvel/" + version + "/P1/9/80/N",
         "zorvel/" + version + "/P1/9/80/N$"},
        {[&] { PXGlobalEvent::updateEventLeaderboards(ignore); }, "/event/leaderboards/zorvel/P1/9/N",
         "zorvel/P1/9/N$"},
        {[] { PXSync::sendPGIfNeeded("x"); }, "/register_pg/zorvel/P1/x/N", "zorvel/P1/x/N$"},
        {[&] { PXSync::checkIfPGHasSave("x", ignore); }, "/check_pg/zorvel/x/N", "zorvel/x/NKEY"},
        {[] { PXSync::pgSwapID("x", "P2"); }, "/swap_pg/zorvel/P2/x/N", "zorvel/P2/x/NKEY"},
        {[&] { PXSync::getSnapshotList(ignore, "P2"); }, "/sync/current_player_snapshots/zorvel/P1/P2/N",
         "zorvel/P1/P2/N$"},
        {[&] {
             PXSync::retrieveFBFriendsID({"a", "b\""}, ignore);
         },
         "/friends_fb/zorvel/P1/N", R"(zorvelP1"a","b\""N$)"},
    };
    // In signedText the dollar sign stands for the salt and the key. The two cases ending in NKEY
    // are signed with the key alone. A capital N may appear in a case only where the nonce
    // belongs, since each one is replaced.
    for (const auto& [ask, path, signedText] : cases) {
        game.frames(2);
        ask();
        // The nonce is read from the newest request, so each ask must have sent its request by the
        // time it returns.
        const std::string nonce = nonceOf(requests.back());
        const std::string text = replaceAll(replaceAll(signedText, "N", nonce), "$", "SALTKEY");
        EXPECT_EQ(requests.back().url,
                  "http://127.0.0.1:8470" + replaceAll(path, "N", nonce) + "/" + PXUtils::CalculateMD5Hash(text));
    }
    // This looks at the body sent by the final case of the loop, so that case has to stay last.
    EXPECT_THAT(fromBase64(requests.back().fields.at(0).second).value(),
                testing::StartsWith(R"({"f":["a","b\""],"s":")"));

    // Pausing uploads the save. The first field must decode to what the game would write now, and
    // the second carries a short summary of the tower.
    game.pause();
    EXPECT_EQ(fromStoredForm(requests.back().fields.at(0).second), game.save());
    EXPECT_EQ(requests.back().fields.at(1).second, "&level=2&totalwinnings=0&cfloors=&tmp=0");
}

TEST_F(Client, ACloudSaveIsAdoptedOnlyWhenWholeNoSmallerAndPlayedMore) {
    // Makes a cloud save of the same player. Its salt is stale on purpose: the device's own SALT
    // must remain even when the tower is adopted.
    const auto cloud = [](std::vector<FloorSave> floors, std::uint64_t taps, std::string version = "0.1") {
        PlayerSave save = member(towerWith(floors));
        save.values.tp = taps;
        save.values.playerSalt = "stale";
        save.version = version;
        return save.ToBlock();
    };
    // A save can be recorded without being adopted. With tp 100 it has not been played more, and
    // with no extra floor it is smaller; both keep the pizzeria but note version 7, and the
    // smaller one still raises tp to 500. A newer game version, an unknown floor 999 or an empty
    // text changes nothing, and the recorded version stays 0.
    const struct {
        std::string text;
        bool adopted, recorded;
        std::uint64_t taps;
    } cases[] = {
        {cloud({empty(SHOP)}, 101), true, true, 101},
        {cloud({empty(SHOP)}, 100), false, true, 100},
        {cloud({}, 500), false, true, 500},
        {cloud({empty(SHOP)}, 101, "99.0"), false, false, 100},
        {replaceAll(cloud({empty(SHOP)}, 101), "[f_id]27", "[f_id]999"), false, false, 100},
        {"", false, false, 100},
    };
    for (const auto& [text, adopted, recorded, taps] : cases) {
        SCOPED_TRACE(text);
        // One reply serves both the question about the current version and the pull that follows
        // it.
        answer = [data = toStoredForm(text)](const HttpRequest& request) {
            const bool pull = request.url.find("/pull/") != std::string::npos;
            // The signature runs together player, nonce and save number, and includes the data
            // only for a pull.
            const std::string h = signedFor("P1" + nonceOf(request) + "7" + (pull ? data : ""));
            return HttpResponse{Json{{"success", "Found"}, {"id", "7"}, {"data", data}, {"h", h}}.dump()};
        };
        Game game(member(), options());
        game.frames(5);
        EXPECT_EQ(ZPlayer::floors()[1]->floorId(), adopted ? SHOP : PIZZERIA);
        EXPECT_EQ(PXSync::saveVersion(), recorded ? 7 : 0);
        EXPECT_EQ(ZPlayer::tp(), taps);
        EXPECT_EQ(ZPlayer::playerSalt(), "SALT");
    }
}

TEST_F(Client, ADeviceThatSwitchedUploadsNothingUntilItHasSeenTheAccountsTower) {
    Game game(member(), options());
    game.frames(2);
    answerWith({{"player_id", "P2"}, {"player_ss", "S2"}, {"registered", 1}});
    PXSync::pgSwapID("x", "P2");
    game.play(3s);
    EXPECT_EQ(ZPlayer::playerID(), "P2");
    // A pause would otherwise push the tower. At this point that could overwrite a tower of P2
    // that the device has not seen.
    game.pause();
    EXPECT_THAT(requests.back().url, Not(HasSubstr("/push/")));

    // Learning that the account has no save is enough: there is nothing to overwrite, so the next
    // pause may push.
    answerWith({{"success", "NotFound"}});
    game.resume();
    game.frames(2);
    game.pause();
    EXPECT_THAT(requests.back().url, HasSubstr("/push/"));
}

TEST_F(Client, ABrokenServerEndsInErrorDialogsAndLeavesTheTowerAlone) {
    const std::string save = toStoredForm(busyTower(5).ToBlock());
    // In order: no answer, an error status, JSON cut short, an array in place of an object,
    // nesting deep enough to exhaust a reader that recurses, fields of the wrong types, and a
    // well-formed reply with a wrong signature.
    const Answer replies[] = {
        std::nullopt,
        HttpResponse{R"({"success":"Found"})", "status 500"},
        HttpResponse{R"({"success":"Fou)"},
        HttpResponse{"[1]"},
        HttpResponse{"{\"success\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        HttpResponse{R"({"success":"Found","id":7,"data":[],"player":3,"event":"x","meta":[],"gifts":{},"c":"0"})"},
        HttpResponse{
            Json{{"success", "Found"}, {"id", "7"}, {"player_id", "B0B"}, {"data", save}, {"c", 0}, {"h", "0"}}.dump()},
    };
    for (const Answer& reply : replies) {
        SCOPED_TRACE(reply ? reply->body.substr(0, 60) : "no answer");
        answer = [&](const HttpRequest&) { return reply; };
        Game game(member(), options());
        // With no answer the requests made at the start have to be given up first, so that case
        // runs for 31 seconds instead of a tenth of one.
        game.play(reply ? 0.1s : 31s);

        game.openMenu("menu_cloud");
        game.tapLabel("ann@example.com");
        game.awaitDialog("error updating your sync profile", 40s);
        game.openMenu("menu_friends");
        game.tapLabel("bob");
        game.awaitDialog("There was an error visiting bob");
        game.openMenu("menu_playersclub");
        game.awaitDialog("try again later");
        game.dismissDialogs();
        EXPECT_EQ(game.page(), "ZMainMenu");
        EXPECT_EQ(ZPlayer::floors().size(), 3u);
        EXPECT_EQ(ZPlayer::playerID(), "P1");
    }
}

TEST(AccountPage, EachPolicyButtonOpensItsOwnPage) {
    Game game(member(), {.size = {320, 480}});
    game.openMenu("menu_cloud");
    // Empties the log, so that ElementsAre sees just the two addresses the taps open, in that
    // order.
    game.log();
    game.tapLabel("Pelltrix Data Policy");
    game.tapLabel("Engine Data Policy");
    EXPECT_THAT(game.log().urls, ElementsAre(settings::POLICY_URL, settings::ENGINE_POLICY_URL));
}

TEST_F(Client, AnIdentityThatWouldCutTheSaveIsRefused) {
    // A save marks its values with bracketed keys, so this salt would be read as one. The identity
    // is refused as a whole: the player ID stays empty although P1 by itself would do.
    answerWith({{"player_id", "P1"}, {"player_ss", "[p_coin]"}});
    Game game(towerWith({}), options());
    game.frames(2);
    EXPECT_EQ(ZPlayer::playerID(), "");
}

TEST_F(Client, ASendersCodeNeverNamesOneOfTheGamesOwnPreferences) {
    answer = [data = toStoredForm(busyTower(5).ToBlock())](const HttpRequest& request) {
        const std::string h = signedFor("P1X" + nonceOf(request) + "1" + data);
        return HttpResponse{
            Json{{"success", "Found"}, {"id", "1"}, {"player_id", "X"}, {"data", data}, {"c", 0}, {"h", h}}.dump()};
    };
    Game game(member(), options());
    game.frames(2);
    // A visited tower is stored under its owner's code, and zorvel is the key of the game's own
    // save. After the visit that key must still hold the player's three floors.
    ZFriend::VisitFriend("zorvel", "zorvel");
    game.playUntil([&] { return game.page() == "ZFriendPage"; });
    EXPECT_EQ(PlayerSave::FromBlock(prefs().getString("zorvel").value())->floors.size(), 3u);
}

TEST_F(Client, UnsoundGiftsAreDroppedAndTipsAreAcceptedTogether) {
    answer = [](const HttpRequest& request) {
        // The list begins with a bare number, which must be passed over without losing the gifts
        // after it.
        Json gifts = {7};
        // What remains is chip:1:3, vip:1 and chip:1:7. The others have an amount that is no
        // number, a roof or floor that does not exist, or a forged signature. All share one
        // gift_id and three are still granted, so an equal id alone does not make a gift a repeat.
        for (const auto& [from, item] :
             std::initializer_list<std::pair<std::string, std::string>>{{"1", "b:lots"},
                                                                        {"1", "roof:1:45"},
                                                                        {"B0B", "chip:1:138"},
                                                                        {"B0B", "chip:1:3"},
                                                                        {"1", "vip:1"},
                                                                        {"C4T", "chip:1:7"},
                                                                        {"B0B", "chip:500"}}) {
            // The signed text joins id, receiver, sender, type, item and nonce with nothing
            // between them.
            const std::string h =
                item == "chip:500" ? "forged" : signedFor("4P1" + from + "play" + item + nonceOf(request));
            gifts.push_back(Json{{"gift_id", "4"},
                                 {"gift_to", "P1"},
                                 {"gift_from", from},
                                 {"gift_type", "play"},
                                 {"gift_str", item},
                                 {"h", h}});
        }
        return HttpResponse{
            Json{{"success", "Found"}, {"gifts", gifts}, {"meta", {{"b0b", {{"avatar", "x|y"}}}}}}.dump()};
    };
    Game game(member(), options());
    game.tapNote("note_gift");
    EXPECT_THAT(game.dialog(), HasSubstr("bob tipped you 1 chip"));
    game.answer("accept all");
    // Accepting all takes both tips, 1,000 + 1 + 1, although the vip gift stands between them in
    // the list. That gift stays behind for the next tap on the note.
    EXPECT_EQ(ZPlayer::chips(), 1002);
    game.tapNote("note_gift");
    game.answer("accept");
    EXPECT_TRUE(ZPlayer::vip());
    EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Gift));
}

TEST_F(Client, WhatWaitsOutlivesACloudSaveAndIsNeverAcknowledged) {
    answer = [](const HttpRequest& request) -> Answer {
        // Just the request for items gets the gift. The rest receive an empty object, so no cloud
        // save arrives by itself.
        if (request.url.find("/get_items/") == std::string::npos) return HttpResponse{"{}"};
        const Json gift = {{"gift_id", "4"},     {"gift_to", "P1"},
                           {"gift_from", "1"},   {"gift_type", "Gift"},
                           {"gift_str", "b:25"}, {"h", signedFor("4P11Giftb:25" + nonceOf(request))}};
        return HttpResponse{Json{{"success", "Found"}, {"gifts", {gift}}}.dump()};
    };
    const TemporaryFolder folder;
    HeadlessHost::Options stored = options();
    stored.dataFolder = folder.path();
    PlayerSave cloud = member(towerWith({empty(SHOP)}));
    cloud.values.tp = 101;
    cloud.values.bux = 7;
    {
        Game game(member(), stored);
        game.playUntil([] { return ZNoteMenu::ContainsNote(NoteType::Gift); });
        // From here on the server offers no gift, so the one the second game shows must come from
        // the folder.
        answerWith({{"success", "Found"}});
        ZGame::OnCloudData(cloud.ToBlock(), 7);
        EXPECT_EQ(ZPlayer::floors()[1]->floorId(), SHOP);
        EXPECT_TRUE(ZNoteMenu::ContainsNote(NoteType::Gift));
        game.quit();
    }
    Game game(stored);
    game.tapNote("note_gift");
    game.answer("accept");
    // The 7 bux of the adopted cloud save plus the 25 of the gift that was waiting.
    EXPECT_EQ(ZPlayer::bux(), 32);
    EXPECT_EQ(ZPlayer::floors()[1]->floorId(), SHOP);
    for (const HttpRequest& request : requests) EXPECT_THAT(request.url, Not(HasSubstr("/receive_item/")));
}

TEST_F(Client, AStoredQueueThatCannotBeReadIsKeptAsideAndTheGamePlaysOn) {
    // The first queue is cut short, the second has one bad item beside a good one, and the third
    // gives a rank as text. A single bad entry sets the whole queue aside, so the good b:25 is not
    // offered either.
    for (const std::string damaged :
         {R"({"items":[{"from":"1","item":"b:25"})",
          R"({"items":[{"from":"1","item":"b:25"},{"from":"1","item":"b:lots"}],"rewards":[]})",
          R"({"items":[],"rewards":[{"world_rank":"1","group_rank":1,"item":"chip:50"}]})"}) {
        SCOPED_TRACE(damaged);
        const TemporaryFolder folder;
        // This connection closes at the end of the statement, before the game opens the same
        // folder.
        SqlitePreferences(folder.path()).setString(ZSyncItems::PENDING_KEY, damaged);
        HeadlessHost::Options stored = options();
        stored.dataFolder = folder.path();
        Game game(member(), stored);
        game.play(1s);
        EXPECT_FALSE(ZNoteMenu::ContainsNote(NoteType::Gift));
        EXPECT_EQ(ZPlayer::floors().size(), 3u);
        // The text is kept unchanged under a numbered key and the pending key is cleared, so the
        // next start does not stumble over it again.
        EXPECT_EQ(prefs().getString(std::string(ZSyncItems::DAMAGED_KEY) + "1"), damaged);
        EXPECT_FALSE(prefs().has(ZSyncItems::PENDING_KEY));
    }
}

} // namespace
} // namespace zorvel
