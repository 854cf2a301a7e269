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

TEST_F(Accounts, ACodeLastsADayAndFiveGuesses) {
    const auto worksAfter = [&](Ticks wait, int wrongGuesses) {
        first.askForCode("ann@example.com");
        sync.advance(wait);
        for (int i = 0; i < wrongGuesses; ++i) EXPECT_THAT(first.enterCode("' OR '1'='1"), IsError());
        return first.enterCode(sync.activationCode()).contains("success");
    };
    EXPECT_FALSE(worksAfter(TICKS_PER_DAY, 0));
    EXPECT_FALSE(worksAfter(0, 5));
    EXPECT_TRUE(worksAfter(TICKS_PER_DAY - 1, 4));

    first.askForCode("ann@example.com");
    const std::string replaced = sync.activationCode();
    first.askForCode("ann@example.com");
    EXPECT_THAT(first.enterCode(replaced), IsError());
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
