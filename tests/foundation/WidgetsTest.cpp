/*
 * Plays through buttons, dialogs, text entry, lists, animations, particles and music as a player
 * would meet them. Touches and typed text go in through the fixture's frames, and the results are
 * read from signals, positions, pixels or the host's log of sounds. Dialogs and sounds are mostly
 * reached through static calls, which work on the queue and the sound manager that the fixture
 * creates. Many checks depend on the number of frames run before them.
 */
#include "engine/SceneFixture.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "foundation/ZList.h"
#include "foundation/ZPage.h"

namespace zorvel {
namespace {

using testing::ElementsAre;

struct Widgets : SceneFixture {
    // Taking the log empties it, so each call gives only the sounds since the last one.
    std::vector<std::string> sounds() { return machine->takeLog().sounds; }

    std::optional<std::string_view> season;
    // Asks for the season anew through this member, so a test can change it while music plays.
    PXSoundManager sound{[this] { return season; }};
    Ref<ZDialogQueue> queue = world.addStage().add<ZDialogQueue>();
};

TEST_F(Widgets, AButtonIsPressedOnItsPictureAndReleasedNearIt) {
    const auto button = stage.add<ZButton>("dialog_button");
    std::string events;
    button->SignalRelease.connect([&] { events += "in "; });
    button->SignalReleaseOutside.connect([&] { events += "out "; });
    const float edge = button->width() / 2;
    const auto slide = [&](float from, float to, Phase end = Phase::Ended) {
        events.clear();
        touch(Phase::Began, {from, 0});
        touch(end, {to, 0});
        return events;
    };

    // The press must start on the picture, but the release may miss it by some way: 9 points
    // beyond the edge still count and 11 do not. A canceled touch counts as outside.
    EXPECT_EQ(slide(-edge, edge + 9), "in ");
    EXPECT_THAT(sounds(), ElementsAre("menuClick"));
    EXPECT_EQ(slide(0, edge + 11), "out ");
    EXPECT_EQ(slide(0, 0, Phase::Canceled), "out ");
    // The right edge itself is no longer part of the picture, though the left edge is.
    EXPECT_EQ(slide(edge, 0), "");
    // Hiding the parent does not stop the touches; only the button's own visibility does.
    stage.setVisible(false);
    EXPECT_EQ(slide(0, 0), "in ");
    button->setVisible(false);
    EXPECT_EQ(slide(0, 0), "");
}

TEST_F(Widgets, DialogsComeInOrderAndAnswerOnce) {
    std::vector<std::string> events;
    const auto queued = [&](const std::string& name, std::optional<std::string_view> buttons) {
        const auto dialog = ZDialog::create(name, buttons);
        // The name is copied, since the parameter is gone by the time the signal fires.
        dialog->SignalDisplay.connect([&, name] { events.push_back(name); });
        dialog->SignalSelection.connect([&](ZDialog* d) { events.push_back(std::to_string(d->buttonIdx)); });
        ZDialogQueue::addDialog(dialog);
        return dialog;
    };
    const auto first = queued("first", "no,yes");
    const auto withdrawn = queued("withdrawn", "ok");
    const auto wait = queued("wait", ZDialog::NO_BUTTONS);
    queued("last", "ok");
    ZDialogQueue::removeDialog(withdrawn);

    frames(12);
    tap(first->ButtonWithIndex(1)->position());
    // The second tap comes after the answer and must not add a "0" to the events.
    tap(first->ButtonWithIndex(0)->position());
    frames(4);
    ASSERT_EQ(ZDialogQueue::currentDialog(), wait);

    // Without buttons there is nothing to answer, so going back reports no selection.
    wait->HandleBackBtn();
    ZDialogQueue::removeDialog(wait);
    // Called while the previous dialog is already on its way out; it must not take the last one
    // along.
    ZDialogQueue::removeCurrentDialog();
    frames(30);
    ZDialogQueue::currentDialog()->HandleBackBtn();
    frames(6);
    EXPECT_THAT(events, ElementsAre("first", "1", "last", "0"));
    EXPECT_EQ(ZDialogQueue::currentDialog(), nullptr);
}

TEST_F(Widgets, ADialogIsModalAndItsAnswerReachesAPageThatHasClosed) {
    struct Shop : ZPage {
        void ask(int& sold) {
            // The handler reads _price, so the page has to live until the answer although it has
            // left its container. The test holds it only weakly and finds it gone afterwards.
            _question->SignalSelection.connect(this, [this, &sold] { sold += _price; });
            ZDialogQueue::addDialog(_question);
            removeFromContainer();
        }
        Ref<ZDialog> _question = ZDialog::create("Buy?");
        int _price = 5;
    };
    int sold = 0, touches = 0;
    queue->SignalTouch.connect([&] { ++touches; });
    const Weak<Shop> shop(stage.add<Shop>());
    tap({});
    shop.get()->ask(sold);

    frames(12);
    tap({0, 150});
    tap({0, -41});
    frames(6);
    EXPECT_EQ(sold, 5);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(shop.get(), nullptr);
}

TEST_F(Widgets, ATextEntryKeepsItsPrefixAndRefusesWhatWouldCutASave) {
    const auto dialog = ZDialog::create("Name your club", "cancel,ok", false, ZParticleEffect::Confetti);
    dialog->AddTextInput("name", "#");
    ZDialogQueue::addDialog(dialog);

    // Three backspaces for one letter must not eat into the prefix. Brackets, bar, comma, control
    // characters and the two bytes of the accented letter are dropped, and the capital becomes
    // small.
    frames(1, {.typed = "x\b\b\bA[b]|,\t\n\xc3\xa9 c"});
    EXPECT_EQ(dialog->inputText(), "ab c");
    frames(40, {.typed = "z"});
    // Four characters and 40 more would make 44, but the entry stops at 31.
    EXPECT_EQ(dialog->inputText().size(), 31u);

    dialog->setInputText("");
    dialog->lblFilter = PXStringFilterType::FriendStr;
    frames(1, {.typed = "oh no"});
    EXPECT_EQ(dialog->inputText(), "0hn0");
}

TEST_F(Widgets, TextWrapsBetweenWordsAndAnOverlongWordBreaksOnlyItsOwnLine) {
    const float twoWords = world.font().width("AA AA");
    // A line break in the text starts a fresh line, so the words after it are measured from zero.
    EXPECT_EQ(PXUtils::wrapString("AA AA AA\nAA AA", twoWords), "AA AA\nAA\nAA AA");
    // The long word stays whole, and the words after it wrap as usual.
    EXPECT_EQ(PXUtils::wrapString("AAAAAAAAAA AA AA", twoWords), "AAAAAAAAAA\nAA AA");
    EXPECT_EQ(make<ZLabel>("")->textWidth(), 0);
}

struct List : Widgets {
    /// Rows of 20 between y 110 and y -120.
    void fill(int rows) {
        list->marginTop = 50;
        list->marginBottom = 40;
        for (int row = 0; row < rows; ++row) list->AddItem(make<ZListItem>(Rect{-90, -10, 180, 20}));
        list->SignalItemTap.connect([this](ZListItem* item, Vec2) { tapped.push_back(item->index()); });
    }
    float restingPlaceFrom(float y) {
        list->setY(y);
        // Gives the list time to come to rest before its place is read.
        frames(200);
        return std::round(list->y());
    }

    Ref<ZList> list = stage.add<ZList>();
    std::vector<int> tapped;
};

TEST_F(List, ScrollsFlingsCullsAndTellsTapsFromDrags) {
    fill(100);
    // Only about a dozen of the 100 rows fit into the 230 points, and the rest are not kept as
    // children.
    EXPECT_LT(list->children().size(), 20u);
    tap({0, 75});

    touch(Phase::Began, {0, 0});
    touch(Phase::Moved, {0, -3});
    // The finger ends where it began, but having moved 3 points it was a drag and taps nothing.
    touch(Phase::Moved, {0, 0});
    touch(Phase::Ended, {0, 0});
    EXPECT_THAT(tapped, ElementsAre(1));

    touch(Phase::Began, {0, -100});
    touch(Phase::Moved, {0, 0});
    touch(Phase::Ended, {0, 0});
    frames(200);
    EXPECT_NEAR(list->y(), 800, 0.1);
    tap({0, 75});
    // Row 0 starts at y 110, so 75 lies 35 points down, on row 1. Scrolled by 800 it is 835 points
    // down, on row 41.
    EXPECT_THAT(tapped, ElementsAre(1, 41));

    EXPECT_EQ(restingPlaceFrom(30), 0);
    // 100 rows are 2000 points high, less the 230 in view. Removing one takes off 20 and renumbers
    // the rows after it, so the last is now 98.
    EXPECT_EQ(restingPlaceFrom(5000), 1770);
    list->RemoveItem(list->ItemAtIndex(2));
    EXPECT_EQ(restingPlaceFrom(5000), 1750);
    tap({0, -110});
    EXPECT_EQ(tapped.back(), 98);
}

TEST_F(List, ALetGoListRestsAtTheTopOrWithinItsReach) {
    // Thirteen rows reach 30 points below the bottom bar, fifteen 70, both within twice the top margin.
    const struct {
        int rows;
        // From 45 the short list is pulled back to its reach of 30. With a reach of 70, 40 returns
        // to the top, 60 stays and 90 comes back to 70.
        float from, rest;
    } cases[] = {{13, 45, 30}, {13, 20, 0}, {13, 10, 0}, {15, 40, 0}, {15, 60, 60}, {15, 90, 70}};
    for (const auto& [rows, from, rest] : cases) {
        list = stage.add<ZList>();
        fill(rows);
        EXPECT_EQ(restingPlaceFrom(from), rest) << rows << " rows let go at " << from;
        list->removeFromContainer();
    }
}

TEST_F(Widgets, AnAnimationLoopsHoldsAndEnds) {
    const std::size_t count = atlases().frames("cctvcam").size();
    ASSERT_GT(count, 1u);
    const auto looping = stage.add<FASprite>("cctvcam", 0.01f, true, 2);
    looping->loopDelayMin = looping->loopDelayMax = 1;
    const auto once = stage.add<FASprite>("cctvcam", 0.01f, false);
    const auto door = stage.add<FASprite>("cctvcam", 0.01f, false);
    door->removeOnCompletion = false;
    EXPECT_EQ(looping->element()->name, "cctvcam2");

    // The delay of one second lasts 60 frames, so the loop has gone round and still waits on its
    // first picture. The second sprite has removed itself, and the door has only hidden.
    frames(int(count) + 50);
    EXPECT_EQ(looping->element()->name, "cctvcam1");
    EXPECT_EQ(once->container(), nullptr);
    EXPECT_TRUE(door->container() && !door->isVisible());

    const auto rainbow = stage.add<FASprite>("white_pixel");
    rainbow->colorCycleDuration = 6;
    frames(1, {.deltaTime = 1.51f});
    // Each sixth of the cycle takes one second. 1.51 s holds 90 whole steps of 1/60 s, or 1.5 s,
    // where red is halfway down from yellow to green.
    EXPECT_EQ(rainbow->color(), (Color{0.5f, 1, 0, 1}));
    // In single precision 1.5 s falls just short of the 90th step of 1/60 s.
    const auto late = stage.add<FASprite>("white_pixel");
    late->colorCycleDuration = 6;
    frames(1, {.deltaTime = 1.5f});
    // Step 89 is 29 steps into the second sixth, and 1 - 29/60 leaves 31/60.
    EXPECT_NEAR(late->color().r, 31 / 60.0f, 1e-6f);
    EXPECT_FALSE(make<FASprite>("no such picture")->isVisible());
}

TEST_F(Widgets, ParticlesMoveAreRecycledAndTakeTheirSystemWithThem) {
    const auto system = stage.add<PXParticleSystem>(2);
    PXParticleDefinition dot("white_pixel");
    dot.speedY = 100;
    dot.accelY = -100;
    // The system has room for two, so the third particle takes the place of the first. One
    // definition serves all three, each keeping the x it was added with.
    for (const float x : {-20.0f, 0.0f, 20.0f}) {
        dot.x = x;
        system->AddParticle(dot);
    }

    frames(1, {.deltaTime = 0.1f});
    EXPECT_EQ(pixelAt({-20, 9}).r, 0) << "the oldest gave way";
    EXPECT_EQ(pixelAt({0, 9}).r, 255);
    EXPECT_EQ(pixelAt({20, 9}).r, 255);
    frames(10, {.deltaTime = 0.1f});
    // Once its particles have run out, the system leaves the stage by itself.
    EXPECT_EQ(system->container(), nullptr);
}

TEST_F(Widgets, MusicRotatesThroughTheSeasonsTrackAndObeysMuting) {
    const auto nextTrack = [this] {
        PXSoundManager::CheckTrackComplete();
        // A single frame of ten minutes outlasts the track, so the next check finds it finished.
        machine->runFrame(*this, {.deltaTime = 600});
        PXSoundManager::CheckTrackComplete();
    };
    PXSoundManager::PlayMusicTrack(2);
    season = "Halloween";
    nextTrack();
    nextTrack();
    // The season's track comes between 2 and 1, and the rotation later goes on to 2.
    EXPECT_THAT(sounds(), ElementsAre("track_2", "track_Halloween", "track_1"));

    PXSoundManager::setMusicMuted(true);
    PXSoundManager::setSFXMuted(true);
    nextTrack();
    PXSoundManager::PlaySound("coins");
    PXSoundManager::PlayLoop("elevator_loop");
    EXPECT_THAT(sounds(), ElementsAre());
    EXPECT_EQ(prefs().getInt("PXSoundManager_IsMusicMuted"), 1);

    PXSoundManager::setMusicMuted(false);
    // Unmuting alone is not relied on; this check starts the next track.
    PXSoundManager::CheckTrackComplete();
    EXPECT_THAT(sounds(), ElementsAre("track_2"));
}

} // namespace
} // namespace zorvel
