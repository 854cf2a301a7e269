/*
 * Runs games with audible output and judges the samples their host hands back, by peak for silence
 * and by strongest frequency for the lift's hum. The save switches music off where it would cover
 * the sound being measured. A listen() whose result is dropped throws away earlier sound, so its
 * place between two play() calls matters. The music tests look mainly at the track names in the
 * game's log.
 */
#include <cmath>
#include <numbers>

#include "foundation/PXSoundManager.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/Game.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

PlayerSave withoutMusic(PlayerSave save) {
    save.values.musicEnabled = false;
    return save;
}

float loudest(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The strongest frequency of a motor's range, in hertz.
int pitchOf(const std::vector<float>& samples) {
    // Pairs compare by magnitude first, so std::max keeps the strongest frequency, and the higher
    // one if two are equal.
    std::pair<double, int> strongest;
    for (int hertz = 40; hertz < 400; ++hertz) {
        double real = 0, imaginary = 0;
        // Every eighth sample leaves about 5,512 a second, well above twice the highest frequency
        // tried, 399. The phase still uses the full index.
        for (std::size_t i = 0; i < samples.size(); i += 8) {
            const double phase = 2 * std::numbers::pi * hertz * double(i) / 44'100;
            real += samples[i] * std::cos(phase);
            imaginary += samples[i] * std::sin(phase);
        }
        strongest = std::max(strongest, {std::hypot(real, imaginary), hertz});
    }
    return strongest.second;
}

TEST(Sound, AnEffectIsHeardAndNothingOnceMuted) {
    Game game(withoutMusic(towerWith({})), {.audible = true});
    game.play(0.3s);
    EXPECT_LT(loudest(game.host().listen()), 0.001f);
    game.openMenu("menu_settings");
    game.play(0.3s);
    EXPECT_GT(loudest(game.host().listen()), 0.02f);

    game.tapLabel("SFX");
    game.play(0.3s);
    game.host().listen();
    game.closePages();
    game.play(0.3s);
    EXPECT_LT(loudest(game.host().listen()), 0.001f);
}

TEST(Sound, AFasterLiftHumsHigher) {
    const auto pitchAt = [](float speed) {
        PlayerSave save = withoutMusic(withVisitor(busyTower(30), VIPType::Deliveryman));
        for (FloorSave& floor : save.floors) floor.tiers = {};
        save.values.liftSpeed = speed;
        Game game(save, {.audible = true});
        game.openFloor(100);
        game.tapLabel("delivery");
        // The touch is never released, so it is still held while the last half second is measured.
        game.down({-40, -120});
        game.play(2.5s);
        game.host().listen();
        game.play(0.5s);
        return pitchOf(game.host().listen());
    };
    EXPECT_GT(pitchAt(5), pitchAt(1) * 1.2);
}

TEST(Sound, TheNextTrackFollowsTheLast) {
    Game game(towerWith({}), {.audible = true});
    const std::string first = game.log().sounds.at(0);
    PXSoundManager::SetMusicSpeed(8);
    std::vector<std::string> sounds;
    // Each log() returns what was recorded since the previous call, so the first track is not seen
    // again.
    game.playUntil([&] { return !(sounds = game.log().sounds).empty(); }, 2min);
    // Tracks go round in threes: track_2 is followed by track_0.
    EXPECT_EQ(sounds[0], "track_" + std::to_string((first.back() - '0' + 1) % 3));
    game.host().listen();
    game.play(2s);
    EXPECT_GT(loudest(game.host().listen()), 0.02f);
}

TEST(Sound, MusicSwitchedOnPlaysTheStoredTrackOnlyOnceAnEffectHasBeenHeard) {
    for (const bool effects : {true, false}) {
        TemporaryFolder folder;
        SqlitePreferences(folder.path()).setInt("PXSoundManager_CurTrack", 2);
        PlayerSave save = withoutMusic(towerWith({}));
        save.values.soundEnabled = effects;
        Game game(save, {.dataFolder = folder.path()});
        game.openMenu("menu_settings");
        game.log();
        game.tapLabel("Music");
        EXPECT_THAT(game.log().sounds, Contains(effects ? "track_2" : "track_0")) << "effects on: " << effects;
    }
}

} // namespace
} // namespace zorvel
