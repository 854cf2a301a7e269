/*
 * Feeds single lines of text to followCommand and reads its JSON answers, by which a program can
 * see and steer the game. The game keeps its state between lines, so a tap is followed by some
 * frames before its effect is looked at. Lines that cannot be followed must answer with an error,
 * and equal seeds and lines must give equal runs.
 */
#include "drive/Script.h"

#include <nlohmann/json.hpp>

#include "foundation/ZDialogQueue.h"
#include "support/Game.h"

namespace zorvel {
namespace {

// parse throws on anything that is not JSON, so a malformed answer fails the test too.
nlohmann::json follow(Driver& game, std::string_view line) {
    return nlohmann::json::parse(followCommand(game, line));
}

TEST(Script, SeesADialogWithoutShadowsAndAnswersItByATap) {
    Game game;
    ZDialogQueue::Dlg("Hello there");
    EXPECT_EQ(followCommand(game, "frames 20"), "{}");

    const auto sight = follow(game, "see");
    EXPECT_EQ(sight["dialog"], "Hello there");
    const auto& labels = sight["labels"];
    ASSERT_GE(labels.size(), 2u);
    // Counted from the end, where a shadow listed as a label of its own would shift the places.
    EXPECT_EQ(labels[labels.size() - 2]["text"], "HELLO THERE");
    EXPECT_EQ(labels.back()["text"], "CONTINUE");
    EXPECT_EQ(labels.back()["y"], -41);
    EXPECT_EQ(sight["sprites"].back()["element"], "dialog_button");

    // Empties the log, so that the sounds read below come from the tap alone.
    follow(game, "log");
    follow(game, "tap 0 -41");
    follow(game, "frames 10");
    EXPECT_TRUE(follow(game, "see")["dialog"].is_null());
    EXPECT_EQ(follow(game, "log")["sounds"], nlohmann::json{"menuClick"});
}

TEST(Script, ALineThatCannotBeFollowedGivesAnError) {
    Game game;
    for (const char* line : {"", "dance", "frames", "frames -1", "tap 1", "tap 1 2 3", "tap x y", "tap 1e30 0",
                             "skip 1e30", "shot /no/such/folder/shot.png"}) {
        EXPECT_TRUE(follow(game, line).contains("error")) << line;
    }
}

TEST(Script, TheSameOptionsAndScriptGiveTheSameRun) {
    const auto run = [] {
        Game game({.seed = 7});
        for (const char* line : {"frames 30", "back", "skip 3600", "frames 600"}) follow(game, line);
        // Joins what can be seen with what would be saved, so that a difference in either is
        // noticed.
        return followCommand(game, "see") + followCommand(game, "save");
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace zorvel
