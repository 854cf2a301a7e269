#include "catalogue/ZFloorData.h"
#include "sync/ClubEvent.h"
#include "sync/Device.h"

namespace zorvel {
namespace {

using testing::ElementsAre;

struct Clubs : testing::Test {
    static Json join(const Device& device, const std::string& club) {
        return device.call("/event/register_group/", {device.id, club});
    }
    Json score(const Device& device, const std::string& points) const {
        return device.call("/event/send_score/", {"1.0.0", device.id, event, points});
    }
    Device member(const std::string& club, int points) const {
        Device device(sync.port());
        join(device, club);
        score(device, std::to_string(points));
        return device;
    }
    static Json details(const Device& device) { return device.call("/event/details/", {device.id}); }
    /// The club's name, rank and total, then the player's rank and total.
    static std::vector<std::string> standing(const Device& device) {
        Json reply = details(device);
        return {reply["group_name"], reply["group_rank"], reply["group_total"], reply["player_rank"],
                reply["player_total"]};
    }
    /// Each as "world rank/rank in the club/item".
    static std::vector<std::string> rewards(const Device& device) {
        std::vector<std::string> texts;
        const Json inbox = device.inbox();
        for (const Json& reward : inbox.at("event_rewards")) {
            texts.push_back(reward.value("world_rank", "") + "/" + reward.value("group_rank", "") + "/" +
                            reward.value("reward_str", ""));
        }
        return texts;
    }

    LocalSync sync{START, KEY};
    const std::string event = std::to_string(service::eventAt(START).id);
};

TEST_F(Clubs, ScoresAddUpAndFollowTheirPlayer) {
    const Device ann = member("Owls", 100), bob = member("owls", 100), cy(sync.port());
    score(cy, "150");
    EXPECT_EQ(details(cy)["success"], "NotRegistered");
    join(cy, "it's'; --");
    score(cy, "150");
    EXPECT_THAT(standing(ann), ElementsAre("owls", "2", "200", "1", "100"));
    EXPECT_THAT(standing(bob), ElementsAre("owls", "2", "200", "2", "100"));
    EXPECT_THAT(standing(cy), ElementsAre("it's'; --", "1", "300", "1", "300"));

    join(cy, "owls");
    for (const char* points : {"-1", "50001", "1.5", "99999999999", ""}) EXPECT_THAT(score(ann, points), IsError());
    for (const std::string& name : {std::string(" "), std::string("a\xff"), std::string(200, 'a')})
        EXPECT_THAT(join(ann, name), IsError());
    EXPECT_THAT(standing(ann), ElementsAre("owls", "1", "500", "2", "100"));
}

TEST_F(Clubs, ATotalStopsAtWhatTheGameCanRead) {
    const Device ann = member("owls", 1);
    service::Database(sync.folder()).run("UPDATE entries SET score = 2147483640");
    score(ann, "50000");
    EXPECT_THAT(standing(ann), ElementsAre("owls", "1", "2147483647", "1", "2147483647"));
}

TEST_F(Clubs, BoardsShowTheTopAndTheNeighbours) {
    for (int rank = 1; rank <= 12; ++rank) member("club " + std::to_string(rank), 1000 - 10 * rank);
    const Device ann = member("club 8", 1);
    Json boards = ann.call("/event/leaderboards/", {ann.id, event});
    const auto ranks = [&](const char* board) {
        std::string text;
        for (const Json& row : boards[board]) text += row.value("rank", "") + " ";
        return text;
    };
    EXPECT_EQ(ranks("global_top"), "1 2 3 4 5 6 7 ");
    EXPECT_EQ(ranks("global"), "5 6 7 8 9 10 11 ");
    EXPECT_EQ(ranks("group_top"), "1 2 ");
    EXPECT_EQ(boards["group_name"], "club 8");
    EXPECT_EQ(boards["global"][3], Json({{"rank", "8"}, {"score", "921"}, {"name", "club 8"}, {"whitelist", "1"}}));
    EXPECT_EQ(boards["group"][1]["name"], ann.id);
}

TEST_F(Clubs, RewardsGoOutOnceWhenTheEventEnds) {
    const Device ann = member("owls", 5), bob = member("owls", 9), cy = member("rooks", 1), loner(sync.port());
    score(loner, "500");
    sync.setNow(ticksOf({2027, 3, 8}) - 1);
    EXPECT_THAT(rewards(ann), ElementsAre());

    sync.advance(1);
    EXPECT_THAT(score(cy, "500"), IsError());
    EXPECT_EQ(details(cy)["success"], "NotRegistered");
    join(cy, "rooks");
    EXPECT_THAT(standing(cy), ElementsAre("rooks", "1", "0", "1", "0"));
    EXPECT_THAT(rewards(ann), ElementsAre("1/2/chip:50"));
    EXPECT_THAT(rewards(ann), ElementsAre());

    sync.stop();
    sync.advance(60 * TICKS_PER_DAY);
    sync.start();
    EXPECT_THAT(rewards(bob), ElementsAre("1/1/chip:50"));
    EXPECT_THAT(rewards(cy), ElementsAre("2/1/chip:25", "1/1/chip:50"));
    EXPECT_THAT(rewards(loner), ElementsAre());
}

TEST(ClubEvent, RewardsAreThoseOfTheInfoPage) {
    for (const auto& [club, member, item] : {std::tuple{1, 30, "chip:50"},
                                             {1, 31, "chip:5"},
                                             {10, 1, "chip:25"},
                                             {11, 1, "chip:10"},
                                             {100, 30, "chip:10"},
                                             {101, 1, "chip:5"}})
        EXPECT_EQ(service::eventReward(club, member), item) << club << "/" << member;
}

TEST(ClubEvent, EveryCasinoFloorHasItsWeek) {
    std::vector<int> casinos, visited;
    for (const FloorInfo& floor : ZFloorData::info)
        if (floor.type == FloorType::Casino) casinos.push_back(floor.id);
    for (auto event = service::eventAt(START); visited.size() < casinos.size(); event = service::eventAt(event.end))
        visited.push_back(event.floorId);
    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(casinos));
    EXPECT_THAT(visited, testing::Not(testing::Contains(0))) << "the game reads floor 0 as no event";
}

} // namespace
} // namespace zorvel
