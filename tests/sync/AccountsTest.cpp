#include "sync/Database.h"
#include "sync/Device.h"
#include "sync/Text.h"

namespace zorvel {
namespace {

struct Accounts : testing::Test {
    Json activate(const Device& device, const std::string& email) {
        device.askForCode(email);
        return device.enterCode(sync.activationCode());
    }
    static Json details(const Device& device) { return device.call("/player_details/", {device.id})["player"]; }

    LocalSync sync{START, KEY};
    Device first{sync.port()};
    Device second{sync.port()};
};

TEST_F(Accounts, ASecondDeviceGetsTheFirstOnesIdentityOnlyWithItsOwnCode) {
    first.push("[tower]1[tower]");
    EXPECT_EQ(first.askForCode("ann@example.com")["success"], "Sent");
    EXPECT_EQ(details(first)["registered"], "0");
    EXPECT_THAT(second.enterCode(sync.activationCode()), IsError());
    Json own = first.enterCode(service::lowerCase(sync.activationCode()));
    EXPECT_EQ(own["player_email"], "ann@example.com");
    EXPECT_FALSE(own.contains("player_ss"));
    EXPECT_THAT(first.enterCode(sync.activationCode()), IsError());

    EXPECT_EQ(second.askForCode("Ann@example.com"), Json({{"success", "NewDevice"}}));
    Json owner = second.enterCode(sync.activationCode());
    EXPECT_EQ(owner["success"], "NewDevice");
    EXPECT_EQ(details(second)["email"], "ann@example.com") << "a player who declines the switch can look it up";

    second.id = owner["player_id"];
    second.signer.playerSalt = owner["player_ss"];
    EXPECT_EQ(second.pulledSave(), "[tower]1[tower]");
    EXPECT_EQ(activate(Device(sync.port()), "ann@example.com")["player_id"], first.id);
}

TEST_F(Accounts, ActivatingAgainKeepsTheAddressOrGivesItUp) {
    activate(first, "ann@example.com");
    EXPECT_EQ(activate(first, "ann@example.com")["success"], "Activated");
    activate(first, "new@example.com");
    EXPECT_EQ(activate(second, "ann@example.com")["player_id"], second.id);
}

TEST_F(Accounts, ACodeLastsADayAndOneUse) {
    const auto worksAfter = [&](Ticks wait) {
        first.askForCode("ann@example.com");
        sync.advance(wait);
        return first.enterCode(sync.activationCode()).contains("success");
    };
    EXPECT_FALSE(worksAfter(TICKS_PER_DAY));
    EXPECT_TRUE(worksAfter(TICKS_PER_DAY - 1));

    first.askForCode("ann@example.com");
    const std::string replaced = sync.activationCode();
    first.askForCode("ann@example.com");
    EXPECT_THAT(first.enterCode(replaced), IsError());
}

// The code request is unsigned and friend codes are public, so the tries below could come from anyone.
TEST_F(Accounts, EightWrongTriesFromAStrangerLeaveTheCodeGoodOnceTheWindowHasPassed) {
    first.askForCode("ann@example.com");
    const std::string code = sync.activationCode();
    second.askForCode("bob@example.com");
    const std::string otherCode = sync.activationCode();
    const Json wrong = first.enterCode("' OR '1'='1");
    EXPECT_THAT(wrong, IsError());

    sync.advance(10 * TICKS_PER_MINUTE);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(first.enterCode("AAAAAAA" + std::to_string(i)), wrong);
    EXPECT_EQ(first.enterCode(code), wrong) << "held up like a wrong one";
    EXPECT_EQ(second.enterCode(otherCode)["success"], "Activated") << "another player's tries are not held up";

    sync.advance(5 * TICKS_PER_MINUTE - 1);
    EXPECT_EQ(first.enterCode(code), wrong) << "the window runs from the first wrong try";
    sync.advance(1);
    EXPECT_EQ(first.enterCode(code)["player_email"], "ann@example.com");
}

TEST_F(Accounts, FourWrongTriesInAWindowHoldNothingUp) {
    first.askForCode("ann@example.com");
    for (int i = 0; i < 4; ++i) EXPECT_THAT(first.enterCode("X"), IsError());
    sync.advance(15 * TICKS_PER_MINUTE);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(first.enterCode("X"), IsError());
    EXPECT_EQ(first.enterCode(sync.activationCode())["success"], "Activated");
}

TEST_F(Accounts, ADatabaseThatCountedGuessesTakesNewCodes) {
    sync.stop();
    {
        service::Database older(sync.folder());
        older.run("DROP TABLE activations");
        older.run(
            "CREATE TABLE activations(id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL UNIQUE, "
            "email TEXT NOT NULL, code TEXT NOT NULL, expires INTEGER NOT NULL, guesses_left INTEGER NOT NULL)");
    }
    sync.start();
    EXPECT_EQ(activate(first, "ann@example.com")["success"], "Activated");
}

TEST_F(Accounts, AnAddressCannotForgeAHeaderOrASaveTag) {
    for (const char* email : {"", "ann", "@", "a@b\r\nBcc:c@d", "a[p_bux]@b", "a\xff@b"})
        EXPECT_THAT(first.askForCode(email), IsError()) << email;
    EXPECT_EQ(sync.activationLink(), "");
}

TEST_F(Accounts, AMessageThatCannotBeWrittenIsAnErrorAndKeepsTheEarlierCode) {
    first.askForCode("ann@example.com");
    const std::string code = sync.activationCode();
    std::filesystem::remove_all(sync.folder() / "outbox");
    std::ofstream(sync.folder() / "outbox") << "not a folder";
    EXPECT_THAT(first.askForCode("ann@example.com"), IsError());
    EXPECT_EQ(first.enterCode(code)["success"], "Activated");
}

} // namespace
} // namespace zorvel
