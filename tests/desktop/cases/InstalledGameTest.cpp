#include <gmock/gmock.h>

#include <cstdlib>

#include "VirtualDesktop.h"
#include "platform/Settings.h"
#include "platform/storage/Resources.h"

namespace zorvel {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The real game as `cmake --install` leaves it: the release build under `make test`, otherwise this one.
class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        const char* chosen = std::getenv("ZORVEL_BUILD_TO_INSTALL");
        Process install({CMAKE_PROGRAM, "--install", chosen ? chosen : BUILD_DIR, "--prefix", prefix.path()});
        ASSERT_EQ(install.exitCode(), 0) << install.errors();
        setenv("XDG_DATA_HOME", home.path().c_str(), true);
    }

    void expectRefusal(const Process::Command& command, const std::string& reason) {
        Process refused(command);
        EXPECT_GT(refused.exitCode(), 0) << reason;
        EXPECT_THAT(refused.errors(), MatchesRegex("zorvel: [^\n]*" + reason + "[^\n]*\n"));
    }

    VirtualDesktop desktop;
    TemporaryFolder prefix, home;
    const std::string zorvel = prefix.path() / "bin/zorvel";
};

TEST_F(InstalledGame, IsClickedHandedALinkAndClosed) {
    Process game({zorvel, "--size", "360x640"});
    ASSERT_TRUE(desktop.findWindow("Loftkin Zorvel")) << game.errors();
    EXPECT_EQ(desktop.windowSize(), (PixelSize{360, 640}));

    desktop.click(180, 320);
    EXPECT_EQ(Process({zorvel, "lkzorvel://af/ABC12"}).exitCode(), 0);
    expectRefusal({zorvel}, "another game is running");

    desktop.pressCloseButton();
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_THAT(game.errors(), Not(HasSubstr("missing")));
    EXPECT_TRUE(exists(home.path() / "zorvel/preferences.db"));
}

TEST_F(InstalledGame, IsKnownToTheDesktop) {
    const Resources share(prefix.path() / "share");
    EXPECT_THAT(share.read("applications/zorvel.desktop").value(), HasSubstr("x-scheme-handler/lkzorvel"));
    EXPECT_EQ(decodePng(share.read("icons/hicolor/256x256/apps/zorvel.png").value()).value().width, 256);

    Process version({zorvel, "--version"});
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_THAT(version.output(), HasSubstr(settings::VERSION));
}

TEST_F(InstalledGame, SaysInOneLineWhyItCannotStart) {
    expectRefusal({zorvel, "--fly"}, "--fly");
    expectRefusal({zorvel, "--size", "wide"}, "--size");
    expectRefusal({zorvel, "https://example.com"}, "not a lkzorvel:// link");
    expectRefusal({zorvel, "--data", "/dev/null/tower"}, "data folder");
    expectRefusal({"env", "-u", "DISPLAY", zorvel}, "display");

    remove_all(prefix.path() / "share/zorvel/assets/Atlases");
    expectRefusal({zorvel}, "assets are missing");
}

} // namespace
} // namespace zorvel
