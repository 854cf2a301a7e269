/*
 * Checks that the pace of frames, the size of the screen and the place of touches come out right
 * on very different displays and windows. FramePacer is handed made-up clock times in seconds, so
 * no test really sleeps. The Input fixture feeds hand-built SDL events to one InputCollector and
 * reads the touches back as short texts. Reading takes them out, so a later read in the same test
 * sees new touches alone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/ScreenSize.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/InputCollector.h"

namespace zorvel {
namespace {

using testing::ElementsAre;

TEST(FramePacer, SixtyFramesASecondAtAnyRefreshRate) {
    // At 24 Hz a picture has to take 2.5 frames on average, at 1000 Hz most pictures take none,
    // and either way a minute must sum to about 3600.
    for (const double hertz : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 1000.0}) {
        FramePacer pacer(100);
        int frames = 0;
        for (int picture = 0; picture < hertz * 60; ++picture) frames += pacer.takeFrames(100 + picture / hertz);
        EXPECT_NEAR(frames, 3600, 3) << hertz;
    }
}

TEST(FramePacer, OversleepingDoesNotAddUpAndAStallIsLetGo) {
    FramePacer pacer(0);
    double now = 0;
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_EQ(pacer.takeFrames(now), 1);
        // Waking 3 ms late 600 times would cost 1.8 s if it added up; ending near 10 s shows that
        // the following wait is shortened instead.
        now += pacer.timeToNextFrame(now) + 0.003;
    }
    EXPECT_NEAR(now, 10, 0.01);

    now += 3600;
    EXPECT_EQ(pacer.takeFrames(now), FramePacer::MAX_FRAMES_AT_ONCE);
    // The rest of the hour's backlog is dropped, not paid out by later calls.
    EXPECT_EQ(pacer.takeFrames(now), 0);
}

TEST(ScreenSize, TheStandardOneFitsTheDisplay) {
    // 1280x959 misses 960 lines by one and falls to 360x640, while 400x2000 is held back by its
    // width. A display of no size still gets 180x320.
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{3840, 2160}, {1080, 1920}}, {{7680, 4320}, {1080, 1920}}, {{2560, 1600}, {900, 1600}},
        {{1920, 1080}, {540, 960}},   {{1366, 768}, {360, 640}},    {{1280, 959}, {360, 640}},
        {{400, 2000}, {360, 640}},    {{800, 600}, {180, 320}},     {{0, 0}, {180, 320}},
    };
    for (const auto& [display, screen] : cases) EXPECT_EQ(standardScreenSize(display), screen) << display.height;
}

TEST(ScreenSize, OnlyAUsableOneIsRead) {
    EXPECT_EQ(parseScreenSize("320x480"), (PixelSize{320, 480}));
    for (const auto* text : {"", "540", "540x", "x960", "540x960x2", "-540x960", "0x0", "540x99999999999"}) {
        EXPECT_FALSE(parseScreenSize(text)) << text;
    }
}

class Input : public testing::Test {
protected:
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .button = which, .x = x, .y = y}}, window);
    }
    void motion(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}, window); }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        input.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}}, window);
    }
    std::vector<std::string> touches() {
        // Indexed by the number of the phase, so the order must match that of its enum.
        constexpr const char* PHASES[] = {"began", "moved", "ended", "canceled"};
        std::vector<std::string> texts;
        for (const auto& [phase, finger, x, y] : input.take().touches) {
            texts.push_back(fmt::format("{} {} {},{}", finger, PHASES[int(phase)], x, y));
        }
        return texts;
    }

    PixelSize window{540, 960};
    InputCollector input{{540, 960}};
};

TEST_F(Input, ClicksLandWhereTheyPointInALetterboxedWindow) {
    // Fitting 540x960 into 480 lines halves it to 270x480 and leaves bars of (1000 - 270) / 2 =
    // 365. Column 700 lies right of the picture, yet a touch begun inside goes on: (700 - 365) * 2
    // = 670.
    window = {1000, 480};
    button(SDL_MOUSEBUTTONDOWN, 364, 240);
    button(SDL_MOUSEBUTTONUP, 364, 240);
    EXPECT_THAT(touches(), ElementsAre()) << "on the bar";
    button(SDL_MOUSEBUTTONDOWN, 365, 240);
    button(SDL_MOUSEBUTTONUP, 700, 240);
    EXPECT_THAT(touches(), ElementsAre("0 began 0,480", "0 ended 670,480"));

    window = {1080, 2120};
    button(SDL_MOUSEBUTTONDOWN, 540, 120);
    EXPECT_THAT(touches(), ElementsAre("0 began 270,10"));
}

TEST_F(Input, OnlyTheHeldLeftButtonTouchesAndMovesOnceAFrame) {
    motion(1, 1);
    button(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 3, 3);
    motion(4, 4);
    motion(5, 5);
    // The cancel ends the touch at its last place, so the release after it reports nothing.
    input.cancelTouches();
    button(SDL_MOUSEBUTTONUP, 6, 6);
    EXPECT_THAT(touches(), ElementsAre("0 began 3,3", "0 moved 5,5", "0 canceled 5,5"));
}

TEST_F(Input, FingersKeepTheirNumbersAndFreeThem) {
    finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 902, 0, 0.25f);
    finger(SDL_FINGERUP, 901, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 902, 0, 0.5f);
    // Finger 901 has given number 0 back, so 903 takes it while 902 keeps 1.
    finger(SDL_FINGERDOWN, 903, 0, 0);
    EXPECT_THAT(touches(),
                ElementsAre("0 began 270,480", "1 began 0,240", "0 ended 270,480", "1 moved 0,480", "0 began 0,0"));
}

} // namespace
} // namespace zorvel
