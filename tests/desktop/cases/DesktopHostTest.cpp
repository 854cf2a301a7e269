/*
 * Runs the probe program as a process of its own on a private X server and checks the desktop host
 * from outside. Input arrives as clicks, keys, signals or a second start with a link. The results
 * are read from the probe's printed lines, the pixels of its window, its stored preferences and
 * the noted calls of helper programs. A scenario has to end the probe before it compares the
 * story, because that waits for the exit.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include "VirtualDesktop.h"
#include "platform/storage/SqlitePreferences.h"

namespace zorvel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr std::uint32_t RED = 0xFF0000, BLUE = 0x0000FF, BLACK = 0;

// Members go in reverse order, so the probe is killed before its data folder and the X server
// disappear.
class Desktop : public testing::Test {
protected:
    // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void start(const std::string& link = "") {
        probe.emplace(Process::Command{PROBE_PROGRAM, data.path(), link});
        ASSERT_TRUE(probe->prints("running\n")) << probe->errors();
        ASSERT_TRUE(desktop.findWindow("Probe"));
    }
    /// What the probe printed after its first frame, once it has ended well.
    std::string story() {
        // The exit is awaited first, since the output is complete only then.
        EXPECT_EQ(probe->exitCode(), 0) << probe->errors();
        const std::string output = probe->output();
        return output.substr(output.find("running\n") + std::strlen("running\n"));
    }
    int sendLink(const std::string& link) { return Process({PROBE_PROGRAM, data.path(), link}).exitCode(); }

    VirtualDesktop desktop;
    TemporaryFolder data;
    std::optional<Process> probe;
};

TEST_F(Desktop, AResizedWindowIsLetterboxedAndClicksFollow) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(desktop.windowSize(), (PixelSize{540, 960}));
    desktop.click(100, 200);
    ASSERT_TRUE(probe->prints("tap"));

    desktop.resize({1000, 480});
    // The 540 by 960 picture is halved to fit the height of 480. It is 270 wide and starts at
    // (1000 - 270) / 2 = 365, so its middle lies at x 500.
    ASSERT_TRUE(eventually([&] { return desktop.pixel(500, 0) == BLUE && desktop.pixel(499, 239) == RED; }));
    EXPECT_EQ(desktop.pixel(364, 100), BLACK);
    EXPECT_EQ(desktop.pixel(365, 240), BLUE);
    // The first click hits the black bar and must give no tap. The second is 500 - 365 = 135
    // pixels into the picture, which doubles to 270,480.
    desktop.click(10, 10);
    desktop.click(500, 240);
    desktop.press({"A", "BackSpace", "Return", "Escape", "q"});
    EXPECT_EQ(story(), "tap 100,200\ntap 270,480\nkey 65\nkey 8\nkey 10\nback\nkey 113\n");
}

TEST(DesktopSize, AFourKDisplayOpensTheLargestStandardWindow) {
    VirtualDesktop fourK({3840, 2160});
    TemporaryFolder data;
    Process probe({PROBE_PROGRAM, data.path()});
    ASSERT_TRUE(probe.prints("running\n")) << probe.errors();
    ASSERT_TRUE(fourK.findWindow("Probe"));
    EXPECT_EQ(fourK.windowSize(), (PixelSize{1080, 1920}));
    fourK.pressCloseButton();
    EXPECT_EQ(probe.exitCode(), 0) << probe.errors();
}

TEST_F(Desktop, EveryWayOfClosingPausesOnceAndSaves) {
    const std::function<void()> ways[] = {
        [&] { desktop.pressCloseButton(); },
        [&] { probe->signal(SIGINT); },
        [&] { probe->signal(SIGTERM); },
        [&] {
            desktop.minimise();
            // Waits until the pause has happened, so that the signal meets a game already paused
            // and must not pause it again.
            probe->prints("paused");
            probe->signal(SIGTERM);
        },
    };
    for (const auto& close : ways) {
        // The number stored in the round before would otherwise hide a save that failed.
        SqlitePreferences(data.path()).clear();
        ASSERT_NO_FATAL_FAILURE(start());
        close();
        EXPECT_EQ(story(), "paused\n");
        EXPECT_EQ(SqlitePreferences(data.path()).getInt("paused"), 1);
    }
}

TEST_F(Desktop, AMinimisedGameNotifiesAndTakesLinks) {
    ASSERT_NO_FATAL_FAILURE(start());
    desktop.minimise();
    EXPECT_TRUE(eventually([&] { return !desktop.callsOf("notify-send").empty(); }));
    desktop.restore();
    ASSERT_TRUE(probe->prints("resumed"));

    // A link brings the window back by itself.
    desktop.minimise();
    // Both words are needed, as "paused" alone already stands in the output from the first time.
    ASSERT_TRUE(probe->prints("resumed\npaused"));
    EXPECT_EQ(sendLink("lkzorvel://af/AWAY"), 0);
    ASSERT_TRUE(probe->prints("link"));

    desktop.press({"u", "q"});
    EXPECT_EQ(story(), "paused\nresumed\npaused\nresumed\nlink lkzorvel://af/AWAY\nkey 117\nkey 113\n");
    EXPECT_THAT(desktop.callsOf("notify-send"), EndsWith("[--][-t][$(reboot); done]"));
    // The probe also asks for a file address, which must not reach the browser.
    EXPECT_TRUE(eventually([&] { return desktop.callsOf("xdg-open") == "[https://example.com/?a=1&b=`id`]"; }));
}

TEST_F(Desktop, AKilledGameLeavesItsFolderFreeForALaunchByLink) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The probe dies by SIGKILL here and cannot tidy up its folder.
    probe.reset();
    ASSERT_NO_FATAL_FAILURE(start("lkzorvel://af/FIRST"));
    EXPECT_THAT(probe->output(), StartsWith("started with 'lkzorvel://af/FIRST'"));
    EXPECT_EQ(sendLink("lkzorvel://af/SECOND"), 0);
    EXPECT_TRUE(probe->prints("link lkzorvel://af/SECOND\n"));
}

} // namespace
} // namespace zorvel
