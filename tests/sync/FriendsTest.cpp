#include <future>

#include "protocol/StoredSave.h"
#include "sync/Device.h"
#include "sync/Text.h"

namespace zorvel {
namespace {

struct Friends : testing::Test {
    LocalSync sync{START, KEY};
    Device host{sync.port()};
    Device guest{sync.port()};
};

TEST_F(Friends, EveryPushIsANewVersionAndABadOneChangesNothing) {
    host.push("[a]1[a]");
    host.push("[a]2[a]");
    for (const std::string& data : {std::string("not base64"), toStoredForm(""), toStoredForm("[a]3[a]").substr(0, 16),
                                    toStoredForm(std::string(MAX_SAVE_SIZE + 1, 'x'))})
        EXPECT_THAT(host.call("/sync/push/", {host.id}, {{"data", data}, {"meta", ""}}), IsError());
    EXPECT_THAT(host.push("[a]4[a]", std::string(5000, 'x')), IsError());

    EXPECT_EQ(host.call("/sync/current_version/", {host.id})["id"], "2");
    EXPECT_EQ(host.pulledSave(), "[a]2[a]");
}

TEST_F(Friends, AFriendsCopyHoldsNoSecrets) {
    const std::string code = service::lowerCase(host.id);
    EXPECT_THAT(guest.call("/friend/pull_game/", {guest.id, code}), IsError());

    for (const auto& [save, shown] : {
             std::pair{"[p_pid]B[p_pid][p_ps]salt[p_ps][p_em]a@b[p_em][tp]1[tp]", "[p_pid]B[p_pid][tp]1[tp]"},
             {"[p_ps]a[p_ps][tp]1[tp][p_ps]b[p_ps]", "[tp]1[tp]"},
             {"[p_em]a@b[tp]1[tp][p_ps]salt", "[tp]1[tp]"},
         }) {
        const std::string version = host.push(save)["id"];
        Json reply = guest.call("/friend/pull_game/", {guest.id, code});
        const std::string data = reply["data"];
        EXPECT_EQ(fromStoredForm(data), shown);
        EXPECT_EQ(reply, Json({{"success", "Found"},
                               {"id", version},
                               {"player_id", host.id},
                               {"data", data},
                               {"c", 0},
                               {"h", guest.signer.hash(guest.id + host.id + NONCE + version + data)}}));
        EXPECT_EQ(host.pulledSave(), save);
    }
}

TEST_F(Friends, FactsAreKeyedAsAskedAndInLowerCaseEvenForAFullList) {
    host.push("[a]1[a]", "&level=11&avatar=42|chef&totalwinnings=1500&cfloors=60,61&tmp=1");
    std::string codes = host.id + "," + guest.id;
    for (int i = 2; i < 250; ++i) codes += "," + std::string(32, 'b');

    const Json facts = {{"level", "11"}, {"avatar", "42|chef"}, {"totalwinnings", "1500"}, {"cfloors", "60,61"}};
    EXPECT_EQ(guest.call("/friend/pull_meta/", {guest.id}, {{"friends", codes}}),
              Json({{"success", "Found"}, {"meta", {{host.id, facts}, {service::lowerCase(host.id), facts}}}}));
}

TEST_F(Friends, APlayerCanSendOnlyACasinoTipToAnotherPlayer) {
    for (const std::string& item : {std::string("b:1000"), std::string("chip:1"), std::string("chip:1:100"),
                                    "chip:9" + aTip().substr(6), aTip() + ":untamper"})
        EXPECT_THAT(guest.tip(host.id, item), IsError()) << item;
    EXPECT_THAT(guest.tip(host.id, aTip(), "Gift"), IsError());
    EXPECT_THAT(guest.tip(service::lowerCase(guest.id), aTip()), IsError());
    EXPECT_THAT(guest.tip("NOBODY", aTip()), IsError());

    guest.tip(service::lowerCase(host.id), aTip());
    EXPECT_EQ(guest.inbox()["gifts"].size(), 0u);
    Json gifts = host.inbox()["gifts"];
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["h"], host.signer.hash("1" + host.id + guest.id + "Play" + aTip() + NONCE));
}

TEST_F(Friends, EachItemIsDeliveredOnceToPollsThatRace) {
    const auto tipAndCollect = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < 10; ++i) {
            guest.tip(host.id, aTip());
            const Json inbox = host.inbox();
            for (const Json& gift : inbox.at("gifts")) ids.push_back(gift.at("gift_id"));
        }
        return ids;
    };
    std::vector<std::future<std::vector<std::string>>> racers;
    for (int i = 0; i < 4; ++i) racers.push_back(std::async(std::launch::async, tipAndCollect));

    std::multiset<std::string> delivered;
    for (auto& racer : racers)
        for (const std::string& id : racer.get()) delivered.insert(id);
    EXPECT_EQ(delivered.size(), 40u);
    EXPECT_EQ(std::set(delivered.begin(), delivered.end()).size(), 40u);
}

TEST_F(Friends, ListedItemsStayUntilTheirReceiverAcknowledgesThem) {
    sync.gift(host.id, "c:5");
    sync.gift(host.id, "b:5");
    Json listed = host.call("/get_visits/", {host.id});
    EXPECT_EQ(listed["total"], 2);

    const std::string first = listed["gifts"][0]["gift_id"];
    EXPECT_THAT(guest.call("/receive_item/", {guest.id, first}), IsError());
    EXPECT_EQ(host.call("/receive_item/", {host.id, first})["id"], first);
    EXPECT_EQ(host.inbox()["gifts"], Json::array({listed["gifts"][1]}));
}

} // namespace
} // namespace zorvel
