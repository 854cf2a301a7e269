#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "protocol/StoredSave.h"
#include "sync/ClubEvent.h"
#include "sync/Device.h"

namespace zorvel {
namespace {

struct Sample {
    std::string pathWord;
    /// Without the nonce and the signature.
    std::vector<std::string> segments;
    Form form;
};

struct Hostile : testing::Test {
    Hostile() {
        victim.push(SAVE);
        sync.gift(victim.id, "b:1");
    }

    /// A sound request of every signed kind.
    std::vector<Sample> samples(const std::string& id, const std::string& other) const {
        const std::string event = std::to_string(service::eventAt(START).id);
        return {
            {"/register_email/", {id}, {{"email", "a@b.c"}}},
            {"/player_details/", {id}},
            {"/sync/push/", {id}, {{"data", toStoredForm("[p_ps]s[p_ps]")}, {"meta", "&level=1&avatar=2|a"}}},
            {"/sync/current_version/", {id}},
            {"/sync/pull/", {id}},
            {"/friend/pull_game/", {id, id}},
            {"/friend/pull_meta/", {id}, {{"friends", id + "," + other}}},
            {"/get_visits/", {id}},
            {"/receive_item/", {id, "1"}},
            {"/get_items/", {id}},
            {"/send_item/", {"Play", id, other}, {{"itemStr", aTip()}}},
            {"/event/register_group/", {id, "owls"}},
            {"/event/details/", {id}},
            {"/event/send_score/", {"1.0.0", id, event, "10"}},
            {"/event/leaderboards/", {id, event}},
        };
    }

    void expectVictimUnharmed() {
        EXPECT_EQ(victim.pulledSave(), SAVE);
        EXPECT_EQ(victim.inbox()["gifts"][0]["gift_str"], "b:1");
    }

    const std::string SAVE = "[tower]1[tower]";
    LocalSync sync{START, KEY};
    Device victim{sync.port()};
    Device attacker{sync.port()};
};

TEST_F(Hostile, EverySignedRequestNeedsItsPlayersSaltAndCoversItsForm) {
    for (const auto& [word, segments, form] : samples(victim.id, attacker.id)) {
        SCOPED_TRACE(word);
        const std::string path = victim.path(word, segments, form);
        EXPECT_THAT(attacker.call(word, segments, form), IsError());
        EXPECT_THAT(fetch(sync.port(), path.substr(0, path.rfind('/') + 1), form), IsError());
        for (std::size_t i = 0; i < form.size(); ++i) {
            Form changed = form;
            changed[i].second += "0";
            EXPECT_EQ(fetch(sync.port(), path, changed)["error"], "Wrong signature");
        }
        EXPECT_TRUE(fetch(sync.port(), path, form).contains("success"));
    }
}

TEST_F(Hostile, PlatformAccountAndSnapshotRequestsAreRefused) {
    const Signer keyAlone{.sharedKey = KEY};
    for (const std::string platform : {"gc", "pg"}) {
        EXPECT_THAT(victim.call("/register_" + platform + "/", {victim.id, "x"}), IsError());
        EXPECT_THAT(fetch(sync.port(), keyAlone.signedPath("/check_" + platform + "/", {"x", NONCE})), IsError());
        EXPECT_THAT(fetch(sync.port(), keyAlone.signedPath("/swap_" + platform + "/", {victim.id, "x", NONCE})),
                    IsError());
    }
    EXPECT_THAT(victim.call("/friends/", {victim.id}, {{"data", "e30="}}), IsError());
    EXPECT_THAT(victim.call("/sync/current_snapshots/", {victim.id}), IsError());
    EXPECT_THAT(fetch(sync.port(), "/static/zorvel/../../sync.db"), IsError());
}

TEST_F(Hostile, OversizedAndOddHttpIsRefusedWithAnErrorObject) {
    const std::string inbox = victim.path("/get_items/", {victim.id}) + " HTTP/1.1\r\n";
    const std::string huge(1024 * 1024 + 1, 'A');
    for (const auto& [status, bytes] : std::vector<std::pair<int, std::string>>{
             {413, requestBytes("/sync/push/zorvel/", {{"data", huge}})},
             {413, requestBytes("/friend/pull_meta/zorvel/", {{"friends", huge}})},
             {414, requestBytes("/" + huge.substr(0, 8000))},
             {411, "POST " + inbox + "\r\n"},
             {411, "POST " + inbox + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n"},
             {415, "POST " + inbox + "Content-Length: 1\r\nContent-Encoding: gzip\r\n\r\n"},
             {416, "GET " + inbox + "Range: bytes=0-1,900-999\r\n\r\n"},
             {400, "nonsense\r\n\r\n"},
         }) {
        const HttpAnswer answer = sendBytes(sync.port(), bytes);
        EXPECT_EQ(answer.status, status) << bytes.substr(0, 150);
        EXPECT_THAT(answer.json, IsError()) << bytes.substr(0, 150);
    }
    EXPECT_EQ(sendBytes(sync.port(), "HEAD " + inbox + "\r\n").status, 405);
    expectVictimUnharmed();
}

TEST_F(Hostile, SilentClientsHoldUpNobodyAndAreCutOff) {
    using Clock = std::chrono::steady_clock;
    // A request that waits for a worker waits for a silent client to be cut off, which takes seconds.
    constexpr auto SLOWER_AT_MOST = std::chrono::milliseconds(500);
    constexpr auto CUT_OFF_WITHIN = std::chrono::seconds(10);
    // Nothing, half a head, and a head with all but the end of its body.
    const Form friends{{"friends", "AB"}};
    const std::string post = requestBytes(victim.path("/friend/pull_meta/", {victim.id}, friends), friends);
    const std::string beginnings[] = {"", requestBytes(victim.path("/sync/pull/", {victim.id})).substr(0, 30),
                                      post.substr(0, post.size() - 4)};
    const auto timed = [&] {
        const auto start = Clock::now();
        EXPECT_TRUE(victim.call("/sync/pull/", {victim.id}).contains("data")) << "no answer";
        return Clock::now() - start;
    };
    timed();
    const auto alone = timed();

    std::vector<pollfd> silent(300);
    for (std::size_t i = 0; i < silent.size(); ++i) {
        silent[i] = {.fd = connectTo(sync.port()), .events = POLLIN};
        const std::string& bytes = beginnings[i % std::size(beginnings)];
        ASSERT_EQ(send(silent[i].fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    // Connections are taken in turn, so this one comes to a worker after all the silent ones.
    timed();
    EXPECT_LT(timed(), alone + SLOWER_AT_MOST);

    std::size_t cutOff = 0;
    for (const auto until = Clock::now() + CUT_OFF_WITHIN; cutOff < silent.size() && Clock::now() < until;) {
        poll(silent.data(), silent.size(), 100);
        for (pollfd& connection : silent) {
            char ignored[512];
            if (connection.revents && connection.fd >= 0 && recv(connection.fd, ignored, sizeof ignored, 0) <= 0) {
                close(connection.fd);
                connection.fd = -1;
                ++cutOff;
            }
        }
    }
    EXPECT_EQ(cutOff, silent.size());
    for (const pollfd& connection : silent) close(connection.fd);
}

void mutate(std::string& text, std::mt19937& random) {
    static const std::string SPLICES[] = {"/",
                                          "%",
                                          "%00",
                                          "%2F",
                                          "..",
                                          "'",
                                          "\"",
                                          "&",
                                          "=",
                                          ",",
                                          ":",
                                          "[p_ps]",
                                          "\r\n",
                                          "\xff",
                                          "\xc3",
                                          " ",
                                          "?",
                                          "-",
                                          "2147483648",
                                          "99999999999999999999",
                                          "--cut",
                                          std::string(1, '\0'),
                                          std::string(300, '9')};
    const std::size_t at = random() % (text.size() + 1);
    switch (random() % 4) {
    case 0: text.erase(at, random() % 8); break;
    case 1: text.resize(at); break;
    case 2: text.replace(at, 1, 1, static_cast<char>(random())); break;
    default: text.insert(at, SPLICES[random() % std::size(SPLICES)]);
    }
}

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

TEST_F(Hostile, MutatedRequestsAreAnsweredAndHarmNobodyElse) {
    std::mt19937 random(fromEnvironment("ZORVEL_FUZZ_SEED", 1));
    auto sound = samples(attacker.id, victim.id);
    sound.push_back({"/register/", {"1"}});

    for (int i = 0, count = fromEnvironment("ZORVEL_FUZZ_COUNT", 2000); i < count; ++i) {
        auto [word, segments, form] = sound[random() % sound.size()];
        // Values changed before signing reach the handlers; bytes changed after it try the parsers.
        const bool beforeSigning = random() % 2;
        if (beforeSigning) {
            const std::size_t value = random() % (segments.size() + form.size());
            mutate(value < segments.size() ? segments[value] : form[value - segments.size()].second, random);
        }
        std::string bytes = requestBytes(attacker.path(word, segments, form), form);
        if (!beforeSigning)
            for (int changes = 1 + random() % 3; changes > 0; --changes) mutate(bytes, random);

        // A request that is cut short is hung up on, as the service would wait for its rest.
        const HttpAnswer answer = sendBytes(sync.port(), bytes, beforeSigning ? Ending::Wait : Ending::HangUp);
        ASSERT_LT(answer.status, 500) << "request " << i << ": " << bytes;
        if (beforeSigning) {
            ASSERT_TRUE(answer.json.contains("success") || answer.json.contains("error"))
                << "request " << i << ": " << bytes;
        }
    }
    expectVictimUnharmed();
}

} // namespace
} // namespace zorvel
