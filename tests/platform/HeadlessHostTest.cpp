/*
 * Drives the headless host with temporary assets and checks its clocks, saved preferences,
 * scripted replies, name checks and sound. The fixture writes synthetic tones as wave files before
 * it creates the host, and the tests then refer to them by path. Tests let time pass by running
 * frames, not by sleeping, and afterwards read the state, the log or the samples heard. Sound is
 * judged by its peak and its rising zero crossings, so the expected numbers follow from a tone's
 * level and frequency.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/HeadlessHost.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/TemporaryFolder.h"

namespace zorvel {
namespace {

using testing::ElementsAre;

constexpr int RATE = 44'100;
constexpr float TONE_LEVEL = 0.25f;

struct Tone {
    double hertz, seconds;
    int channels = 1;
    int rate = RATE;

    std::string wav() const {
        std::string bytes;
        // Puts the low byte first, as the format wants: 0x1234 in two bytes becomes 34 12. A
        // negative sample wraps to unsigned, and its low two bytes are then its 16-bit two's
        // complement form.
        const auto put = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
        };
        const int frames = int(seconds * rate), dataSize = frames * channels * 2;
        // The 48 covers what follows the size field besides the samples: 4 for WAVE, 12 for LIST,
        // 24 for fmt and 8 for the data header.
        bytes += "RIFF", put(48 + dataSize, 4), bytes += "WAVE";
        // Chunks are padded to an even length, so a size of 3 is followed by four bytes. A reader
        // that skips only three looks for the next chunk one byte early.
        bytes += "LIST", put(3, 4), bytes += "odd ";
        bytes += "fmt ", put(16, 4), put(1, 2), put(channels, 2);
        put(rate, 4), put(rate * channels * 2, 4), put(channels * 2, 2), put(16, 2);
        bytes += "data", put(dataSize, 4);
        for (int i = 0; i < frames * channels; ++i) {
            // Integer division gives every channel of a frame the same sample: in stereo, i = 6
            // and i = 7 both belong to frame 3.
            put(int(32'767 * TONE_LEVEL * std::sin(2 * std::numbers::pi * hertz * (i / channels) / rate)), 2);
        }
        return bytes;
    }
};

float peak(std::span<const float> sound) {
    float highest = 0;
    for (const float sample : sound) highest = std::max(highest, std::abs(sample));
    return highest;
}

// Counts upward zero crossings per second, taking the samples as mono at RATE. One crossing more
// or less shifts the result by 1 / duration, which is 10 Hz over 0.1 s, so short recordings need
// wide tolerances. The sound must not be empty.
double pitchOf(std::span<const float> sound) {
    int rises = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) rises += sound[i - 1] <= 0 && sound[i] > 0;
    return double(rises) * RATE / sound.size();
}

struct IdleApp : App {
    void frame(const FrameInput&) override {}
    void draw(Renderer&) override {}
    void setPaused(bool) override {}
};

class Headless : public testing::Test {
protected:
    // The clips must be on disk before a test names them. The track is stereo at half of RATE, so
    // playing it also exercises conversion. Any assets path in the options is overwritten.
    void start(HeadlessHost::Options options = {}) {
        std::filesystem::create_directory(assets.path() / "Audio");
        addClip("beep", Tone{880, 0.2}.wav());
        addClip("hum", Tone{200, 0.1}.wav());
        addClip("track", Tone{440, 3, 2, 22'050}.wav());
        options.assets = assets.path();
        machine = HeadlessHost::create(std::move(options));
    }
    void addClip(const std::string& name, const std::string& bytes) {
        std::ofstream(assets.path() / "Audio" / (name + ".wav"), std::ios::binary) << bytes;
    }
    std::vector<float> run(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) machine->runFrame(app, {});
        return machine->listen();
    }
    Audio& audio() { return machine->audio(); }

    // Declared before the host, so the folder is deleted only after the host is gone.
    TemporaryFolder assets;
    IdleApp app;
    std::unique_ptr<HeadlessHost> machine;
};

TEST_F(Headless, TimeMovesWithFramesAndSkipsMoveOnlyTheWallClock) {
    start({.clock = UNIX_EPOCH});
    run(60);
    machine->skip(-TICKS_PER_HOUR);
    // Adding the hour back undoes the skip. The division drops fractions, so 3,600 frames may not
    // fall even one tick short of a minute.
    EXPECT_EQ((utcNow() - UNIX_EPOCH + TICKS_PER_HOUR) / TICKS_PER_SECOND, 60);
    EXPECT_NEAR(realTime(), 60, 0.001);
    machine->skip(INT64_MAX);
    EXPECT_EQ(utcNow(), MAX_TICKS);
}

TEST_F(Headless, ChangesReachTheDiskAtTheEndOfAFrame) {
    start();
    prefs().setInt("coins", 5);
    // A second store on the same folder sees only what has been committed, not what the host still
    // holds in memory.
    EXPECT_FALSE(SqlitePreferences(machine->dataFolder()).has("coins"));
    machine->runFrame(app, {});
    EXPECT_TRUE(SqlitePreferences(machine->dataFolder()).has("coins"));
}

TEST_F(Headless, AScriptedServerAnswersNextFrameOrTimesOut) {
    start({.server = [](const HttpRequest& request) {
        return request.url.ends_with("hang") ? std::nullopt : std::optional(HttpResponse{"hello"});
    }});
    const auto answered = machine->http().send({"http://a/"}), hanging = machine->http().send({"http://a/hang"});
    EXPECT_FALSE(answered->response());
    machine->runFrame(app, {});
    EXPECT_EQ(answered->response().value().body, "hello");
    // With the frame above this makes just over 29 s, still within the time allowed; two more
    // seconds must exceed it.
    run(29);
    EXPECT_FALSE(hanging->response());
    run(2);
    EXPECT_NE(hanging->response().value().error, "");
}

TEST_F(Headless, NamesCannotLeadOutOfTheAssetsOrTheWeb) {
    start();
    EXPECT_TRUE(machine->readResource("Audio/beep.wav"));
    for (const auto* name : {"Audio/../../../etc/passwd", "/etc/passwd", "Audio", ""}) {
        EXPECT_FALSE(machine->readResource(name)) << name;
    }
    // Only the last address has an accepted scheme, in whatever case, and no control character;
    // the log shows that the others were dropped.
    for (const auto* url : {"file:///etc/passwd", "--help", "httpx://a", "http://a\nb", "HTTPS://a"}) {
        machine->openUrl(url);
    }
    EXPECT_THAT(machine->takeLog().urls, ElementsAre("HTTPS://a"));
}

/// The game must not be able to tell silence from sound.
class EitherAudio : public Headless, public testing::WithParamInterface<bool> {
protected:
    EitherAudio() { start({.audible = GetParam()}); }
};

INSTANTIATE_TEST_SUITE_P(, EitherAudio, testing::Bool(), [](auto info) { return info.param ? "Heard" : "Silent"; });

TEST_P(EitherAudio, MusicEndsWhenItsClipDoesAndALoopNever) {
    Voice &music = audio().music(), &loop = audio().loop();
    loop.load("Audio/hum");
    loop.play();
    music.load("Audio/track");
    music.play();
    // One second here and one after the pause leave one of the track's three. At double pitch that
    // lasts 0.5 s, so the music still plays after 0.4 s and has ended after 0.6 s.
    run(1);
    music.pause();
    run(5);
    music.play();
    run(1);
    music.setPitch(2);
    run(0.4);
    EXPECT_TRUE(music.isPlaying());
    run(0.2);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.hasClip());
    EXPECT_TRUE(loop.isPlaying());

    // Playing an ended clip starts it over at the pitch still set, so it lasts 1.5 s. The log
    // gains a second "track" for this, but none for resuming after the pause.
    music.play();
    run(1.4);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_THAT(machine->takeLog().sounds, ElementsAre("hum", "track", "track"));
}

TEST_P(EitherAudio, MissingAndBrokenClipsAreReportedOnce) {
    // Forty bytes end in the middle of the fmt chunk, before any samples.
    addClip("cut", Tone{440, 1}.wav().substr(0, 40));
    addClip("surround", Tone{440, 0.1, 6}.wav());
    for (const auto* path : {"Audio/nothing", "Audio/cut", "Audio/surround"}) audio().playEffect(path, 1);
    EXPECT_THAT(machine->takeLog().missing, ElementsAre("Audio/nothing", "Audio/cut", "Audio/surround"));

    audio().playEffect("Audio/nothing", 1);
    audio().music().load("Audio/track");
    // A failed load also drops the clip that was there, so play() has nothing to start.
    audio().music().load("Audio/tune");
    audio().music().play();
    EXPECT_FALSE(audio().music().hasClip());
    EXPECT_FALSE(audio().music().isPlaying());
    EXPECT_THAT(machine->takeLog().missing, ElementsAre("Audio/tune"));
}

class Mix : public Headless {
protected:
    Mix() { start({.audible = true}); }

    /// What is heard once a change has faded in.
    std::vector<float> settled() {
        run(0.05);
        return run(0.1);
    }
};

TEST_F(Mix, EffectsAddUpAtTheirVolumesAndCanBeStopped) {
    audio().playEffect("Audio/beep", 1);
    audio().playEffect("Audio/beep", 0.5f);
    const auto both = settled();
    // Both beeps start together and are in phase, so their peaks add: 0.25 + 0.125 = 0.375. The
    // 0.15 s that settled() takes fits within the 0.2 s clip.
    EXPECT_NEAR(peak(both), 1.5 * TONE_LEVEL, 0.01);
    EXPECT_NEAR(pitchOf(both), 880, 15);

    for (int i = 0; i < 100; ++i) audio().playEffect("Audio/beep", 1);
    audio().stopEffects();
    EXPECT_LT(peak(settled()), 0.001);

    audio().unloadEffects();
    audio().setMasterVolume(0.5f);
    audio().playEffect("Audio/beep", 1);
    EXPECT_NEAR(peak(settled()), 0.5 * TONE_LEVEL, 0.01);
}

TEST_F(Mix, ALoopHasNoSeamAndFollowsItsPitchAndVolume) {
    audio().loop().load("Audio/hum");
    audio().loop().play();
    const auto hum = run(4);
    // The greatest step between neighbouring samples of a clean sine, here about 0.0071. The clip
    // holds 20 whole cycles, so a gap or click where it wraps would show as a larger step.
    const double steepest = TONE_LEVEL * 2 * std::numbers::pi * 200 / RATE;
    for (std::size_t i = 1; i < hum.size(); ++i) ASSERT_LT(std::abs(hum[i] - hum[i - 1]), 1.1 * steepest) << i;
    EXPECT_NEAR(pitchOf(hum), 200, 1);

    audio().loop().setPitch(1.5f);
    audio().loop().setVolume(0.5f);
    const auto faster = settled();
    EXPECT_NEAR(pitchOf(faster), 300, 15);
    EXPECT_NEAR(peak(faster), 0.5 * TONE_LEVEL, 0.01);

    audio().loop().stop();
    EXPECT_LT(peak(settled()), 0.001);
}

TEST_F(Mix, StreamedMusicGoesOnAfterAStallThatRanItDry) {
    addClip("long", Tone{440, 6}.wav());
    audio().music().load("Audio/long");
    audio().music().play();
    machine->runFrame(app, {.deltaTime = 5});
    machine->listen();

    // Had the stall used up five seconds of the clip, one of its six would remain, and the pitch
    // measured over two seconds would come out near 220.
    const auto after = run(2);
    EXPECT_NEAR(pitchOf(after), 440, 1);
    EXPECT_NEAR(peak(after), TONE_LEVEL, 0.01);
}

} // namespace
} // namespace zorvel
