/*
 * Reads short scores from text and checks the notes they become, the sound those notes make and
 * the errors that mistakes raise. Notes are compared by start, length and pitch before any sound
 * is made, so that timing is tested apart from the rendering. Tests of the sound count waves and
 * measure peaks instead of comparing with a stored clip.
 */
#include "bake/audio/Score.h"

#include <gmock/gmock.h>

#include "bake/SourceError.h"

namespace zorvel::bake::audio {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Gt;
using testing::StartsWith;
using testing::ThrowsMessage;

// The patches live in a second source, which keeps the line numbers of the song as the test wrote
// them. Only the first clip is given back, and a text without a clip makes at() throw.
Clip clipOf(const std::string& text) {
    return readClips({{"song", text}, {"voices", "patch beep\n tone release=0.01\npatch hiss\n noise decay=0.2"}})
        .at(0);
}

// The last field is 1 for a plain note and greater for one marked with '!'.
auto isNote(double start, double seconds, int pitch) {
    return FieldsAre(DoubleNear(start, 1e-9), DoubleNear(seconds, 1e-9), pitch, 1);
}

// Counts how often the left channel rises through zero, once for each wave. It reads one frame
// beyond the last, so the sound must go on past that time.
int cyclesBetween(const Sound& sound, double from, double to) {
    int cycles = 0;
    for (size_t i = framesIn(from); i < framesIn(to); ++i) cycles += sound[i].left < 0 && sound[i + 1].left >= 0;
    return cycles;
}

TEST(Score, StepsShareTheirBarWithSwingAndHoldAcrossBarLines) {
    const Clip clip = clipOf(R"(
riff tune c4 f#4 . bb3 | - c4+e4!   # a comment
clip a tempo=60 beats=2 swing=0.7
  beep tune^12
  section tempo=120
  beep a4
)");
    // A bar of 2 beats at tempo 60 lasts 2 seconds. Its four steps would be 0.5 each, but the
    // swing splits each pair into 0.7 and 0.3. The last note starts at 1.7 and is held through the
    // first step of the next bar, giving 0.3 + 1 = 1.3. The ^12 lifts c4 from 60 to 72, and the
    // section without it keeps a4 at 69.
    EXPECT_THAT(clip.players.at("beep").notes,
                ElementsAre(isNote(0, 0.7, 72), isNote(0.7, 0.3, 78), isNote(1.7, 1.3, 70), FieldsAre(3, 1, 72, Gt(1)),
                            FieldsAre(3, 1, 76, Gt(1)), isNote(4, 1, 69)));
    EXPECT_DOUBLE_EQ(clip.seconds, 5);
}

TEST(Score, AShortLineRepeatsAndFollowsTheChords) {
    const Clip clip = clipOf(R"(
chord C c2 / e4 g4
chord F f2 / a4
clip a tempo=60 beats=2
  chords C | F
  hiss 1 .
  beep x . . x | -
)");
    // The line of one bar is played again in the second, where 1 now means the low note of F, 41
    // instead of 36.
    EXPECT_THAT(clip.players.at("hiss").notes, ElementsAre(isNote(0, 1, 36), isNote(2, 1, 41)));
    // The x at 1.5 is held into the bar of F, so it takes that chord's a4 and not the notes of C.
    // It lasts 0.5 + 2 = 2.5 seconds.
    EXPECT_THAT(clip.players.at("beep").notes,
                ElementsAre(isNote(0, 0.5, 64), isNote(0, 0.5, 67), isNote(1.5, 2.5, 69)));
}

TEST(Score, NotesSoundInTuneAndOnTime) {
    const Sound sound = clipOf("clip a step=1 loudness=-23\n beep a4 . a6").render();
    EXPECT_NEAR(cyclesBetween(sound, 0, 1), 440, 1);
    // The count starts 0.02 seconds into the rest, since the patch takes 0.01 seconds to fade out.
    EXPECT_EQ(cyclesBetween(sound, 1.02, 1.99), 0);
    EXPECT_NEAR(cyclesBetween(sound, 2, 3), 1760, 1);
    EXPECT_NEAR(peak(sound), gainOf(-20), 0.01) << "a sine's peak is 3 dB above its power";
}

TEST(Score, NoiseAndFeelAreTheSameInEveryBake) {
    const std::string text = "clip a step=0.1 feel=1 room=0.3\n hiss o o o";
    // Comparing inside EXPECT_TRUE keeps a failure from printing both clips byte by byte.
    EXPECT_TRUE(encodeWav(clipOf(text).render()) == encodeWav(clipOf(text).render()));
}

TEST(Score, AMistakeGivesFileLineAndReason) {
    // A line must fill the clip's chords in whole turns: two bars against three chords leave one
    // bar over. A chord with only a low note has no note 2.
    const std::pair<std::string, std::string> cases[] = {
        {" beep c4", "song:1: an indented line"},
        {"\n\nclap a", "song:3: expected patch"},
        {"patch p\n tone", "song:2: without a decay or a release"},
        {"patch p\n tone decay=1s", "song:2: '1s' is not a number"},
        {"patch p\n tone decay=nan", "song:2: 'nan' is not a number"},
        {"patch p\n tone dekay=1", "song:2: 'tone' has no option 'dekay'"},
        {"clip", "song:1: 'clip' needs a name"},
        {"clip ../a\n beep c4", "song:1: '../a' cannot be the name"},
        {"clip a\n beep c4\nloop a\n beep c4", "song:3: there is already a clip 'a'"},
        {"clip a\n boop c4", "song:2: there is no patch 'boop'"},
        {"clip a\n beep - c4", "song:2: there is nothing to hold"},
        {"clip a\n beep c4 c4 c4", "song:2: 3 steps do not fit a bar of 4"},
        {"riff tune\n c4 h4\nclip a\n beep tune", "song:2: 'h4' is not a note"},
        {"clip a\n beep x", "song:2: 'x' needs a line of chords"},
        {"clip a\n chords C\n beep x", "song:2: there is no chord 'C'"},
        {"chord C c4\nclip a\n chords C\n beep 2", "song:4: C has no note 2"},
        {"chord C c4\nclip a\n chords C | C | C\n beep x | x", "song:4: the line that ends here does not fill"},
        {"clip a\n beep .", "song:1: the clip is silent"},
        {"clip a loudness=-6\n hiss o", "song:1: the clip's peaks are"},
    };
    // The text is both read and rendered here, so a mistake counts at whichever of the two stages
    // it is found.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { clipOf(mistake.first).render(); }, ThrowsMessage<SourceError>(StartsWith(mistake.second)));
}

} // namespace
} // namespace zorvel::bake::audio
