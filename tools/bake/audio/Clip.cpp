/*
 * Renders a clip by mixing its players' notes, adding the room and bringing the result to the
 * wanted loudness. The order counts: a loop's tail is folded back before measuring, as it changes
 * the peaks, and other clips are trimmed after the gain, as the limit for inaudible applies to the
 * final level.
 */
#include "bake/audio/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "bake/audio/Noise.h"
#include "bake/audio/Room.h"

namespace zorvel::bake::audio {
namespace {

constexpr double HEADROOM = -1;       // decibels
constexpr double INAUDIBLE = -62;     // decibels
constexpr double FADE_SECONDS = 0.02; // at the end of a clip
constexpr double FEEL_SECONDS = 0.007;
constexpr double FEEL_DECIBELS = 1.2;
constexpr uint32_t TAKES = 4;
constexpr double RING_SECONDS = 6; // room made in advance for what rings on after the last note

void addPlayer(Sound& mix, const Player& player, double feel, Noise& hand) {
    // Music repeats itself, so most notes have been played before. Drums take turns, or they would sound stamped out.
    std::map<std::tuple<int, size_t, uint32_t>, std::vector<float>> played;
    // The first layer decides for the whole patch, so there must be one.
    const bool isDrum = player.patch.layers.front().isNoise;
    uint32_t count = 0;

    for (const Note& note : player.notes) {
        const uint32_t take = isDrum ? count++ % TAKES : 0;
        // A new key yields an empty vector, which the next line fills; equal notes then share it.
        std::vector<float>& samples = played[{note.pitch, framesIn(note.seconds), take}];
        if (samples.empty()) samples = player.patch.play(note.pitch, note.seconds, take);

        // With `feel` at 0 both timing and level are exactly as written.
        const size_t start = framesIn(note.start + feel * FEEL_SECONDS * (1 + hand.next()));
        const double gain = note.gain * gainOf(player.level + feel * FEEL_DECIBELS * hand.next());
        // The squares of both sides add up to the same sum at any pan, which keeps the power even:
        // pan 0 gives 1 and 1, pan 1 gives 0 and 1.41.
        const auto left = static_cast<float>(gain * std::sqrt(1 - player.pan));
        const auto right = static_cast<float>(gain * std::sqrt(1 + player.pan));
        mix.resize(std::max(mix.size(), start + samples.size()));
        // Taken after the resize, which may move the data.
        Frame* frame = mix.data() + start;
        for (float sample : samples) {
            frame->left += left * sample;
            frame->right += right * sample;
            ++frame;
        }
    }
}

/// Lays what rings on after the end over the beginning, where it is heard on the next time round.
void wrapAround(Sound& sound, size_t length) {
    for (size_t i = length; i < sound.size(); ++i) {
        // The remainder folds tails longer than the loop as well: with length 100, frame 250 lands
        // on 50.
        sound[i % length].left += sound[i].left;
        sound[i % length].right += sound[i].right;
    }
    sound.resize(length);
}

void amplify(Frame& frame, float gain) {
    frame.left *= gain;
    frame.right *= gain;
}

void trimTail(Sound& sound) {
    const double floor = gainOf(INAUDIBLE);
    while (!sound.empty() && std::abs(sound.back().left) < floor && std::abs(sound.back().right) < floor)
        sound.pop_back();
    // Very short sounds fade over a quarter of their length at most.
    const size_t fade = std::min(framesIn(FADE_SECONDS), sound.size() / 4);
    for (size_t i = 0; i < fade; ++i) amplify(sound[sound.size() - 1 - i], float(i) / float(fade));
}

} // namespace

Sound Clip::render() const {
    Sound sound;
    sound.reserve(framesIn(seconds + RING_SECONDS));
    // The clip lasts its full time even if the notes end sooner.
    sound.resize(framesIn(seconds));
    Noise hand(1);
    for (const auto& [_, player] : players) addPlayer(sound, player, feel, hand);
    if (room > 0) addRoom(sound, room);
    if (loops) wrapAround(sound, framesIn(seconds));

    const float greatest = peak(sound);
    // Must come before the logarithm, which has no finite value for 0.
    if (greatest == 0) source.fail("the clip is silent");
    const double boost = loudness - audio::loudness(sound);
    // A peak of 0.5 is about -6 dB; a boost of 4 passes, while 6 ends near 0 dB, about 1 too high.
    const double excess = 20 * std::log10(greatest) + boost - HEADROOM;
    if (excess > 0) source.fail(fmt::format("the clip's peaks are {:.1f} dB too high for its loudness", excess));

    const auto gain = static_cast<float>(gainOf(boost));
    for (Frame& frame : sound) amplify(frame, gain);
    // A loop keeps its exact length, or it would lose the beat.
    if (!loops) trimTail(sound);
    return sound;
}

} // namespace zorvel::bake::audio
