/*
 * Measures the baked WAV files themselves, so the sounds must have been baked before these tests
 * run. Each clip is read into frames of two channels and then judged by length, peak and loudness.
 * Effects must start at once and end quietly, loops must join without a seam, and tracks must lie
 * below every effect at the volume given here for music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "bake/audio/Sound.h"

namespace zorvel::bake::audio {
namespace {

const std::vector<std::string> TRACKS{"track_0", "track_1", "track_2", "track_Halloween", "track_The Holidays"};
const std::vector<std::string> LOOPS{"elevator_loop", "Slots/spin"};
const std::vector<std::string> FREQUENT{"menuClick", "coins",      "chip",    "liftDoors",
                                        "woosh",     "Slots/stop", "cardtap", "Poker/cardhit"};
const std::vector<std::string> OCCASIONAL{
    "bux",       "cash",         "checkin",   "coinshower",      "confetti",        "construction",     "evicted",
    "firework",  "floor_casino", "floor_ent", "floor_food",      "floor_lobby",     "floor_retail",     "found",
    "Halloween", "liftBell",     "stock",     "missioncomplete", "Poker/gamestart", "Slots/spinbutton", "xmas"};
constexpr double MUSIC_VOLUME = 0.75;

// Names have the form Slots/pattys/open. Slots have no sound for losing, which makes 8 * 2 + 6 * 3
// + 6 * 3 = 52 names.
std::vector<std::string> motifs() {
    std::vector<std::string> names;
    const auto add = [&](const std::string& game, std::vector<std::string> sets, std::vector<std::string> events) {
        for (const auto& set : sets)
            for (const auto& event : events) names.push_back(game + '/' + set + '/' + event);
    };
    add("Slots", {"pattys", "spooky", "777", "snorkel", "candy", "farm", "fishing", "craft"}, {"open", "win"});
    add("Poker", {"highnoon", "pharaoh", "dino", "dragon", "dwarven", "basement"}, {"open", "win", "lose"});
    add("Blackjack", {"banana", "kings", "temple", "panda", "olympus", "techno"}, {"open", "win", "lose"});
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

Sound baked(const std::string& name) {
    constexpr size_t HEADER_BYTES = 44;
    const auto path = std::filesystem::path(BAKED_SOUNDS_DIR) / (name + ".wav");
    // The rest of the file after the 44 bytes is taken as 16-bit samples, left and right in turn.
    // A second at 44,100 frames would thus be 176,400 bytes, 88,200 samples and 44,100 frames
    // again.
    std::vector<int16_t> samples((std::filesystem::file_size(path) - HEADER_BYTES) / 2);
    std::ifstream(path, std::ios::binary)
        .seekg(HEADER_BYTES)
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);

    Sound sound(samples.size() / 2);
    const int16_t* sample = samples.data();
    // Values in braces are evaluated from left to right, so the first sample surely goes to the
    // left channel. Dividing by 32768 brings the range to -1 up to just under 1.
    for (Frame& frame : sound) frame = {*sample++ / 32768.0f, *sample++ / 32768.0f};
    return sound;
}

double secondsOf(const Sound& sound) {
    return static_cast<double>(sound.size()) / SAMPLE_RATE;
}

// The range is not checked: from + count must not go past the end of the sound.
Sound slice(const Sound& sound, size_t from, size_t count) {
    return {sound.data() + from, sound.data() + from + count};
}

// A clip that starts or stops away from zero clicks, so the first frame and the last 100 must be
// nearly silent. The clip therefore needs at least 100 frames.
void expectCleanEnds(const Sound& sound) {
    EXPECT_LT(peak(sound), 0.9);
    EXPECT_LT(peak(slice(sound, 0, 1)), 0.002);
    EXPECT_LT(peak(slice(sound, sound.size() - 100, 100)), 0.002);
}

TEST(BakedClips, EffectsAnswerAtOnceAndNeitherClipNorClick) {
    for (const auto& name : joined({FREQUENT, OCCASIONAL, motifs()})) {
        SCOPED_TRACE(name);
        const Sound sound = baked(name);
        expectCleanEnds(sound);
        // Something must be heard within the first 0.05 seconds, or the effect would lag behind
        // the tap.
        EXPECT_GT(peak(slice(sound, 0, framesIn(0.05))), 0.01);
        EXPECT_LT(secondsOf(sound), 4.5);
    }
}

TEST(BakedClips, FrequentEffectsAreShortAndSoft) {
    for (const auto& name : FREQUENT) {
        const Sound sound = baked(name);
        EXPECT_LT(secondsOf(sound), 0.8) << name;
        EXPECT_LT(loudness(sound), -23) << name;
    }
}

TEST(BakedClips, LoopsJoinWithoutAJumpOrADip) {
    for (const auto& name : LOOPS) {
        SCOPED_TRACE(name);
        Sound sound = baked(name);
        const size_t joint = sound.size() / 2;
        // The last frames move to the front, which puts the loop's first frame at index joint with
        // its last frame just before it. With 11 frames joint is 5, and the last 5 come first, so
        // this holds for odd sizes too.
        std::ranges::rotate(sound, sound.end() - static_cast<std::ptrdiff_t>(joint));

        // The bend of the wave over three frames is 0 on a straight line: 0.1, 0.2, 0.3 gives 0,
        // while 0.1, 0.2, 0.5 gives 0.2. It needs two frames before i, hence the start at 2 below.
        const auto kinkAt = [&](size_t i) {
            return std::abs(sound[i].left - 2 * sound[i - 1].left + sound[i - 2].left);
        };
        double ordinary = 0;
        for (size_t i = 2; i < sound.size(); ++i) ordinary += kinkAt(i) / static_cast<double>(sound.size());
        EXPECT_LT(kinkAt(joint), 4 * ordinary);
        // The 0.2 seconds around the joint must be about as loud as the whole loop, which catches
        // a fade at either end that the bend would not show.
        EXPECT_NEAR(loudness(slice(sound, joint - framesIn(0.1), framesIn(0.2))), loudness(sound), 1.5);
        EXPECT_LT(peak(sound), 0.9);
    }
}

TEST(BakedClips, TracksAreLongEquallyLoudAndUnderTheEffects) {
    std::vector<double> levels;
    for (const auto& name : TRACKS) {
        SCOPED_TRACE(name);
        const Sound sound = baked(name);
        expectCleanEnds(sound);
        EXPECT_GT(secondsOf(sound), 60);
        // Effects are compared at full volume but music is turned down: a factor of 0.75 adds 20 *
        // log10(0.75), about -2.5 dB.
        levels.push_back(loudness(sound) + 20 * std::log10(MUSIC_VOLUME));
    }
    const auto [softest, loudest] = std::ranges::minmax(levels);
    EXPECT_LT(loudest - softest, 1);
    for (const auto& name : joined({FREQUENT, OCCASIONAL, motifs()})) EXPECT_GT(loudness(baked(name)), loudest) << name;
}

} // namespace
} // namespace zorvel::bake::audio
