/*
 * Installs the build into a temporary folder and uses the result as a player's desktop would. The
 * game runs on a private X server and saves below a temporary XDG_DATA_HOME, where the tests read
 * its preferences back. One scenario plays with clicks, a link and the close button, another looks
 * at the desktop entry, the icon and the version, and the last starts the game in ways that it
 * must refuse.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <span>
#include <thread>

#include "VirtualDesktop.h"
#include "platform/Settings.h"
#include "platform/desktop/SystemClock.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SqlitePreferences.h"

namespace zorvel {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The real game as `cmake --install` leaves it: the release build under `make test`, otherwise this one.
class InstalledGame : public testing::Test {
protected:
    // A failed ASSERT in SetUp makes the test framework skip the test itself, so nothing runs on a
    // broken installation.
    void SetUp() override {
        const char* chosen = std::getenv("ZORVEL_BUILD_TO_INSTALL");
        Process install({CMAKE_PROGRAM, "--install", chosen ? chosen : BUILD_DIR, "--prefix", prefix.path()});
        ASSERT_EQ(install.exitCode(), 0) << install.errors();
        setenv("XDG_DATA_HOME", home.path().c_str(), true);
    }

    // The exit code must be positive, because a crash or a hang would give -1. The whole error
    // output must be a single line that holds the reason, which is used as part of a regular
    // expression.
    void expectRefusal(const Process::Command& command, const std::string& reason) {
        Process refused(command);
        EXPECT_GT(refused.exitCode(), 0) << reason;
        EXPECT_THAT(refused.errors(), MatchesRegex("zorvel: [^\n]*" + reason + "[^\n]*\n"));
    }

    /// The real game runs on today's date, on which a season's greeting may be due.
    void greetSeasonsAlready() const {
        create_directory(home.path() / "zorvel");
        SqlitePreferences stored(home.path() / "zorvel");
        const std::string year = std::to_string(dateOf(SystemClock().localNow()).year);
        // The key is the season's name with the year joined directly to it.
        for (const char* season : {"Halloween", "The Holidays"}) stored.setInt(season + year, 1);
    }

    /// Waits for much of the window to have, or not to have, the colour of pages and dialogs.
    bool comesToShowPanel(bool shown) const {
        constexpr std::uint32_t PANEL = 0x262257;
        // 400 tries with 50 milliseconds between them give the window about 20 seconds, plus the
        // time that the pictures take.
        for (int tries = 0; tries < 400; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
            const auto picture = desktop.picture();
            // Rows 200 to 439 of a window 360 wide, which makes 86,400 pixels. More than 20,000 of
            // them, about 23 percent, must have the colour. A window with fewer than 440 such rows
            // would put the span out of bounds.
            const auto middle = std::span(picture).subspan(200 * 360, 240 * 360);
            if ((std::ranges::count(middle, PANEL) > 20'000) == shown) return true;
        }
        return false;
    }

    VirtualDesktop desktop;
    TemporaryFolder prefix, home;
    // Has to stand after prefix, whose path it reads when it is initialised.
    const std::string zorvel = prefix.path() / "bin/zorvel";
};

TEST_F(InstalledGame, IsClickedHandedALinkAndClosed) {
    greetSeasonsAlready();
    Process game({zorvel, "--size", "360x640"});
    ASSERT_TRUE(desktop.findWindow("Loftkin Zorvel")) << game.errors();
    EXPECT_EQ(desktop.windowSize(), (PixelSize{360, 640}));

    // The first mission's page, closed by its button; then the dialog that asks for the friend's name.
    ASSERT_TRUE(comesToShowPanel(true));
    desktop.click(330, 620);
    ASSERT_TRUE(comesToShowPanel(false));
    EXPECT_EQ(Process({zorvel, "lkzorvel://af/BC12"}).exitCode(), 0);
    ASSERT_TRUE(comesToShowPanel(true));
    // A second start with a link hands it over and ends with 0, but one without a link is refused
    // while the first game runs.
    expectRefusal({zorvel}, "another game is running");

    desktop.pressCloseButton();
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_THAT(game.errors(), Not(HasSubstr("missing")));
    EXPECT_THAT(SqlitePreferences(home.path() / "zorvel").getString("zorvel").value(), HasSubstr("[p_coin]42000"));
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
    // /dev/null is not a folder, so nothing can be created below it.
    expectRefusal({zorvel, "--data", "/dev/null/tower"}, "data folder");
    // env takes DISPLAY away from this one process, and the test keeps its own.
    expectRefusal({"env", "-u", "DISPLAY", zorvel}, "display");

    // Comes last because it damages the installation that the checks above need.
    remove_all(prefix.path() / "share/zorvel/assets/Atlases");
    expectRefusal({zorvel}, "assets are missing");
}

} // namespace
} // namespace zorvel
