// The game in careless and in hostile hands. ZORVEL_FUZZ_COUNT lengthens these runs and ZORVEL_FUZZ_SEED varies them.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/Screen.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "online/ZFriend.h"
#include "online/ZSyncItems.h"
#include "online/pages/ZFriendPage.h"
#include "online/pages/ZFriendsList.h"
#include "online/pages/ZPlayersClubPage.h"
#include "platform/storage/TemporaryFolder.h"
#include "protocol/StoredSave.h"
#include "support/Game.h"
#include "sync/LocalSync.h"

namespace zorvel {
namespace {

// A variable that is set but is no number throws, so a typing error fails the run instead of
// quietly giving the default.
int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? parseInt(value).value() : otherwise;
}

// Seeds the game and the choice of inputs alike, and is 1 unless set, so that a failing run can be
// repeated.
int fuzzSeed() {
    return fromEnvironment("ZORVEL_FUZZ_SEED", 1);
}

/// Gives one random input. Most are taps on something that is on the screen, or few pages would ever be reached.
void poke(Game& game, EngineRandom& random) {
    const auto anywhere = [&] {
        return Vec2{random.range(-screen().halfWidth, screen().halfWidth),
                    random.range(-screen().halfHeight, screen().halfHeight)};
    };
    // A random tap could accept this question and end the run early, so it is answered before the
    // next input.
    if (const ZDialog* asked = ZDialogQueue::currentDialog(); asked && asked->message().ends_with("to quit?"))
        game.dismissDialogs();

    // The upper bound is left out, so the roll is 0 to 99 and the limits below read as
    // percentages: 55 in 100 tap something visible, 15 tap anywhere, 10 press and drag, 5 type, 6
    // go back, 1 follows a link, 2 leave the game for a while and 6 just wait.
    const int roll = random.range(0, 100);
    if (roll < 55) {
        const Sight sight = game.see();
        // Even rolls choose a label, odd ones a sprite. The depth counts from the end of the list
        // and stays below both 40 and its size; an empty list gives a tap anywhere instead.
        const auto& things = roll % 2 == 0 ? sight.labels : sight.sprites;
        // Those in front are the likelier to answer.
        const int depth = random.range(0, std::min(int(things.size()), 40));
        game.tap(things.empty() ? anywhere() : things.rbegin()[depth].bounds.centre());
    } else if (roll < 70) {
        game.tap(anywhere());
    } else if (roll < 80) {
        game.down(anywhere());
        for (int step = random.range(0, 4); step > 0; --step) game.move(anywhere());
        game.frames(random.range(0, 40));
        // A roll of exactly 70 does not lift the finger, so one drag in ten leaves it down while
        // the next inputs arrive.
        if (roll > 70) game.up(anywhere());
    } else if (roll < 85) {
        // Besides ordinary input there are backspaces, the tags and separators that saves are
        // written with, a letter of two bytes and format marks, all of which a text field must
        // take as plain text.
        game.type(
            random.pick(std::array{"a@b.c", "BC12", "\b\b", "7", "[tp]|,", "\xc3\xa9 %s{}", "the quick brown fox"}));
    } else if (roll < 91) {
        game.back();
    } else if (roll < 92) {
        game.link(random.pick(std::array{"lkzorvel://af/BC12", "lkzorvel://register/X", "lkzorvel://af/", "://"}));
    } else if (roll < 94) {
        game.pause();
        // Seconds: from one second to some 23 days away, and a clock set back by two hours.
        game.skip(random.pick(std::array{1.0, 90.0, 4000.0, 90'000.0, 2e6, -7200.0}));
        game.resume();
    } else {
        game.frames(random.range(1, 90));
    }
    game.frames(random.range(0, 6));
}

void letLoose(const std::optional<PlayerSave>& save, bool online) {
    std::optional<LocalSync> service;
    // The service's address must be in the environment when the game is made. It is removed right
    // after, so that it does not leak into later tests, while the service itself lives on until
    // the game is gone.
    if (online) setenv("ZORVEL_SYNC_HOST", service.emplace(NOON).url().c_str(), true);
    const HeadlessHost::Options options{.size = {320, 480}, .seed = std::uint32_t(fuzzSeed()), .network = online};
    Game game = save ? Game(*save, options) : Game(options);
    unsetenv("ZORVEL_SYNC_HOST");

    EngineRandom random(fuzzSeed());
    for (int input = fromEnvironment("ZORVEL_FUZZ_COUNT", 1500); input > 0; --input) {
        poke(game, random);
        // Checking after every input would be slow. Counting down makes the last check fall on the
        // last input whatever the count: with 1500 inputs the first comes at input 1451, after
        // fifty pokes, and the last at input 1.
        if (input % 50 != 1) continue;
        ASSERT_TRUE(game.isRunning());
        // What the game would save must be readable by its own parser at any of these moments.
        ASSERT_TRUE(PlayerSave::FromBlock(game.save())) << game.save();
        ASSERT_THAT(game.log().missing, IsEmpty());
    }
}

TEST(Monkey, PlaysANewGame) {
    letLoose(std::nullopt, false);
}

TEST(Monkey, PlaysAFullTower) {
    letLoose(busyTower(), false);
}

TEST(Monkey, PlaysOnline) {
    letLoose(busyTower(16), true);
}

// Damages a block of tagged values in one to three places. Most changes swap a value for one that
// fits badly; about one in eight cuts out up to 199 characters, tags included.
std::string mutated(std::string text, EngineRandom& random) {
    constexpr std::array VALUES{"",
                                "0",
                                "-1",
                                "1",
                                "4",
                                "137",
                                "138",
                                "2147483647",
                                "-2147483648",
                                "1e30",
                                "NaN",
                                "True",
                                "9223372036854775807",
                                "3155378975999999999",
                                "maid",
                                "artmajor",
                                "a|b,|,",
                                "[tp]",
                                "\n\xff"};
    // A cut can leave nothing, and then there is no position left to choose.
    for (int changes = random.range(1, 4); changes > 0 && !text.empty(); --changes) {
        const auto at = std::size_t(random.range(0, int(text.size())));
        // The value starts behind the next closing bracket. In "[p_tp]5[p_tp]" position 2 finds
        // the bracket at 5, so the value starts at 6 and ends before the opening bracket at 7.
        // With no bracket ahead, npos plus one wraps to 0 and the change lands at the start of the
        // text.
        const std::size_t value = text.find(']', at) + 1;
        if (random.range(0, 8) > 0) {
            // If no tag follows, the length is huge and replace() stops at the end of the text.
            text.replace(value, text.find('[', value) - value, random.pick(VALUES));
        } else {
            text.erase(at, std::size_t(random.range(1, 200)));
        }
    }
    return text;
}

/// Small, but with a record of every kind.
PlayerSave sampleSave() {
    PlayerSave rich = withVisitor(towerWith({stocked(SLOTS), staffed(HOTEL)}), VIPType::Engineer);
    rich.floors[1].stockingTier = 0;
    rich.mission = {.id = 17, .propStr = "lion,0.5", .count = 3, .floorType = FloorType::Casino};
    rich.posts = {{.tid = 5, .resident = HomletSave{9, 5}, .date = NOON, .body = "Hello", .likes = 3}};
    rich.values.friends = {"ann|b2c3|639394992000000000"};
    rich.values.avatarSeed = 4;
    rich.values.tp = 1000;
    return rich;
}

TEST(Monkey, AMutatedStoredSaveIsPlayedOrKeptAside) {
    TemporaryFolder folder;
    const HeadlessHost::Options options{.dataFolder = folder.path(), .size = {320, 480}};
    const std::string good = sampleSave().ToBlock();
    // Leaves a good save in the folder before the damaged ones are loaded over it.
    Game(good, options).quit();

    EngineRandom random(fuzzSeed());
    // Starting a game takes as long as fifty inputs.
    for (int round = fromEnvironment("ZORVEL_FUZZ_COUNT", 1500) / 50, damaged = 0; round > 0; --round) {
        const std::string text = mutated(good, random);
        SCOPED_TRACE(text);
        Game game(text, options);
        game.play(1s);
        // Holds for a refused text as well: the player must still end up with a tower of at least
        // four floors.
        ASSERT_GE(PlayerSave::FromBlock(game.save()).value().floors.size(), 4u);
        // A text that can still be parsed was simply played, so there is no copy to look for.
        if (PlayerSave::FromBlock(text)) continue;
        bool kept = false;
        // The search runs from the number of texts refused so far down to 1. After the third it
        // tries zorvel_damaged3, 2 and 1, so a copy stored under a lower number is accepted too.
        for (int copy = ++damaged; copy > 0 && !kept; --copy)
            kept = prefs().getString("zorvel_damaged" + std::to_string(copy)) == text;
        ASSERT_TRUE(kept);
    }
}

TEST(Monkey, MutatedCloudAndFriendsSavesAreRefusedOrPlayed) {
    const std::string good = sampleSave().ToBlock();
    EngineRandom random(fuzzSeed());
    Game game(good, {.size = {320, 480}});
    for (int round = fromEnvironment("ZORVEL_FUZZ_COUNT", 1500); round > 0; --round) {
        const std::string text = mutated(good, random);
        SCOPED_TRACE(text);
        // A cloud save is only adopted over a game that is smaller and has been played less.
        ZPlayer::floors().erase(ZPlayer::floors().begin() + 1, ZPlayer::floors().end() - 1);
        ZPlayer::setTp(0);
        ZGame::OnCloudData(good, round);
        // The good save carries a tp of 1000. If it was adopted, that has to go back to 0, or the
        // damaged save would be turned down before its contents mattered.
        ZPlayer::setTp(0);
        ZGame::OnCloudData(text, round);
        for (int input = 0; input < 2; ++input) poke(game, random);
        // A friend's tower is shown only if it parses; a refusal is a correct outcome here.
        if (const auto tower = ZFriend::FromBlock(text)) ZGame::replacePage(make<ZFriendPage>("ann", "b2c3", *tower));
        game.frames(1);
        ASSERT_TRUE(PlayerSave::FromBlock(game.save())) << game.save();
    }
}

/// A reply that would suit any request, with a few of its values replaced. It is signed afterwards, so that the
/// damage reaches the code behind the signatures.
std::string mutatedReply(const HttpRequest& request, EngineRandom& random) {
    using Json = nlohmann::json;
    Json reply = Json::parse(R"({"success": "Found", "id": "1", "player_id": "BC", "c": 0, "group_name": "cats",
        "player_rank": "1", "group_rank": "2", "player_total": "3", "group_total": "4",
        "event": {"event_id": "9", "event_end": "4000000000", "event_details": {"floorID": 3}},
        "global": [{"rank": "1", "score": "5", "name": "cats", "whitelist": "1"}], "global_top": [], "group_top": [],
        "group": [{"rank": "1", "score": "5", "name": "BC"}],
        "meta": {"bc": {"avatar": "4|maid", "level": "7", "totalwinnings": "9", "cfloors": "3,7"}},
        "gifts": [{"gift_id": "1", "gift_to": "P", "gift_from": "BC", "gift_type": "Play", "gift_str": "chip:1:3"}],
        "event_rewards": [{"event_id": "9", "world_rank": "1", "group_rank": "1", "reward_str": "chip:5"}]})");
    // The tower inside the reply is damaged as text first, independently of the changes to the
    // reply's own fields below.
    reply["data"] = toStoredForm(mutated(towerWith({stocked(SLOTS)}).ToBlock(), random));
    const Json values =
        Json::parse(R"([null, true, -1, 1e300, 138, [], {}, [[]], "", "1", "-2147483648", "|", "{}\u00e9\n",
        "-9223372036854775808", "9223372036854775807", "roof:1:44", "b:-2147483648:", "vip", "c:1:untamper"])");
    for (int changes = random.range(0, 5); changes > 0; --changes) {
        // Walks down from the reply to a random child and goes on with a chance of five in six
        // while there is something inside, so both single values and whole lists get replaced. At
        // least one step is taken, so the reply itself stays an object, which the indexing further
        // down relies on.
        Json* victim = &reply;
        do {
            victim = &*std::next(victim->begin(), random.range(0, int(victim->size())));
        } while (victim->is_structured() && !victim->empty() && random.range(0, 6) > 0);
        *victim = random.pick(values);
    }

    const auto segments = split(request.url, '/');
    // The last segment but one of the request's path; both kinds of signature cover it, so a reply
    // fits only the request it answers.
    const std::string nonce(segments[segments.size() - 2]);
    // Anything missing or not a string counts as empty. contains() is false for whatever is not an
    // object, so damaged entries do not throw here.
    const auto joined = [](const Json& entry, std::initializer_list<const char*> keys) {
        std::string text;
        for (const char* key : keys)
            text += entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
        return text;
    };
    for (const char* list : {"gifts", "event_rewards"}) {
        for (Json& entry : reply[list]) {
            // Gifts and rewards share one list of keys. An entry lacks the fields of the other
            // kind, and those add nothing, so each is still joined in its own order.
            const std::string text = joined(entry, {"gift_id", "gift_to", "gift_from", "gift_type", "gift_str",
                                                    "event_id", "world_rank", "group_rank", "reward_str"});
            // A damaged list can yield numbers or strings, and setting a key on those would throw.
            if (entry.is_object()) entry["h"] = SyncClient::genHash(text + nonce);
        }
    }
    // "P" is the player id in the save of the test below; changing one without the other makes the
    // signatures wrong.
    reply["h"] = SyncClient::genHash("P" + joined(reply, {"player_id"}) + nonce + joined(reply, {"id", "data"}));
    // One reply in twenty is cut to 300 characters, as if the connection had broken off.
    return reply.dump().substr(0, random.range(0, 20) > 0 ? std::string::npos : 300);
}

TEST(Monkey, MutatedRepliesLeaveNoDialogWaitingAndTheTowerWhole) {
    PlayerSave save = towerWith({empty(SLOTS)});
    save.values.playerID = "P";
    save.values.playerSalt = "S";
    // The code matches the "bc" entry under "meta" in the reply, so the friend's facts find their
    // owner.
    save.values.friends = {"ann|bc"};
    EngineRandom random(fuzzSeed());
    int replies = 0;
    const auto server = [&](const HttpRequest& request) {
        ++replies;
        return HttpResponse{mutatedReply(request, random)};
    };
    Game game(save, {.size = {320, 480}, .server = server});
    const auto settle = [&] {
        game.frames(2);
        game.dismissDialogs();
    };
    // Counts replies, not rounds, since one round can send several requests.
    while (replies < fromEnvironment("ZORVEL_FUZZ_COUNT", 500)) {
        game.skip(5 * 3600);
        ZPlayer::CheckFriendMeta(true);
        PXSyncItems::getSyncItems();
        ZGame::PushPage(make<ZPlayersClubPage>());
        settle();
        ZGame::PushPage(make<ZPlayersClubLBPage>(PXGlobalEventLBType(random.range(0, 4))));
        settle();
        ZGame::PushPage(make<ZFriendsList>());
        ZFriend::VisitFriend("ann", "bc");
        for (int gift = 0; gift < 2; ++gift) {
            ZSyncItems::HandleNoteTapped();
            settle();
        }
        ZGame::popAllPages();
        // The tower starts with three floors, and no reply may add or remove one.
        ASSERT_EQ(PlayerSave::FromBlock(game.save()).value().floors.size(), 3u);
    }
}

} // namespace
} // namespace zorvel
