/*
 * Plays short effects, one looping sound and one music track through the host's audio. The
 * functions are static, but the mute flags and current track live in the single instance, which
 * must exist before they are used. Flags and track are also kept in the preferences. Named loops
 * and music go through start, which loads the clip and resets the voice, while CheckTrackComplete
 * moves the music on when a track has ended.
 */
#include "foundation/PXSoundManager.h"

#include <algorithm>
#include <utility>

#include "platform/Host.h"

namespace zorvel {
namespace {

constexpr std::string_view SFX_MUTED_KEY = "PXSoundManager_IsSFXMuted";
constexpr std::string_view MUSIC_MUTED_KEY = "PXSoundManager_IsMusicMuted";
constexpr std::string_view TRACK_KEY = "PXSoundManager_CurTrack";
constexpr float TRACK_VOLUME = 0.75f;

Voice& music() {
    return host().audio().music();
}

} // namespace

// Only a stored 1 mutes, so sound and music are both on when nothing has been saved yet.
PXSoundManager::PXSoundManager(std::function<std::optional<std::string_view>()> currentSeason)
    : Singleton(this),
      _currentSeason(std::move(currentSeason)),
      _sfxMuted(prefs().getInt(SFX_MUTED_KEY) == 1),
      _musicMuted(prefs().getInt(MUSIC_MUTED_KEY) == 1) {}

PXSoundManager::~PXSoundManager() {
    StopSounds();
    loopSource().unload();
    music().unload();
}

std::string PXSoundManager::pathOf(std::string_view resourceName) {
    return instance->_resourcePrefix + std::string(resourceName);
}

void PXSoundManager::Init() {
    // Later calls return here, so the stored track is read once and cannot replace one chosen
    // since. The clamp keeps a stored number within the known tracks.
    if (std::exchange(instance->_initialised, true)) return;
    instance->_curTrack = std::clamp(prefs().getInt(TRACK_KEY).value_or(0), 0, NUM_TRACKS - 1);
}

void PXSoundManager::start(Voice& voice, std::string_view resourceName, float volume) {
    Init();
    voice.load(pathOf(resourceName));
    voice.setVolume(volume);
    // The voice is reused, so this undoes a speed set for the clip before.
    voice.setPitch(1);
    voice.play();
}

void PXSoundManager::PlaySound(std::string_view resourceName, float volume) {
    // An effect asked for while muted is dropped and does not sound later.
    if (isSFXMuted()) return;
    Init();
    host().audio().playEffect(pathOf(resourceName), volume);
}

void PXSoundManager::StopSounds() {
    host().audio().stopEffects();
}

Voice& PXSoundManager::loopSource() {
    return host().audio().loop();
}

void PXSoundManager::PlayLoop(std::string_view resourceName, float volume) {
    if (!isSFXMuted()) start(loopSource(), resourceName, volume);
}

void PXSoundManager::PlayLoop() {
    if (!isSFXMuted()) loopSource().play();
}

void PXSoundManager::PauseLoop() {
    if (IsPlayingLoop()) loopSource().pause();
}

void PXSoundManager::StopLoop() {
    loopSource().stop();
}

bool PXSoundManager::IsPlayingLoop() {
    return loopSource().isPlaying();
}

void PXSoundManager::SetLoopSpeed(float speed) {
    // A speed set while nothing plays is ignored.
    if (IsPlayingLoop()) loopSource().setPitch(speed);
}

void PXSoundManager::PlayMusicTrack(int index) {
    // While music is muted, a requested track is neither remembered nor saved.
    if (isMusicMuted()) return;
    // A negative index keeps the current track.
    if (index >= 0) instance->_curTrack = index;
    const int track = instance->_curTrack;
    // Saved before the music starts, because the first start runs Init, which reads this key back
    // into _curTrack.
    prefs().setInt(TRACK_KEY, track);
    // Only track 0 gives way to a season: a season called winter would play track_winter, and
    // without one it is track_0. The other tracks ignore the season.
    const auto season = track == 0 ? instance->_currentSeason() : std::nullopt;
    PlayMusic("track_" + (season ? std::string(*season) : std::to_string(track)), TRACK_VOLUME);
}

void PXSoundManager::CheckTrackComplete() {
    // Without a clip no music has been loaded, so none is started here. The modulo leads from the
    // last track back to 0, where the season is looked up again.
    if (music().hasClip() && !IsPlayingMusic()) PlayMusicTrack((instance->_curTrack + 1) % NUM_TRACKS);
}

void PXSoundManager::PlayMusic(std::string_view resourceName, float volume) {
    if (!isMusicMuted()) start(music(), resourceName, volume);
}

void PXSoundManager::PlayMusic() {
    music().play();
}

void PXSoundManager::PauseMusic() {
    if (IsPlayingMusic()) music().pause();
}

void PXSoundManager::StopMusic() {
    music().stop();
}

bool PXSoundManager::IsPlayingMusic() {
    return music().isPlaying();
}

void PXSoundManager::SetMusicSpeed(float speed) {
    if (IsPlayingMusic()) music().setPitch(speed);
}

void PXSoundManager::setSFXMuted(bool muted) {
    instance->_sfxMuted = muted;
    if (muted) StopSounds();
    prefs().setInt(SFX_MUTED_KEY, muted);
}

void PXSoundManager::setMusicMuted(bool muted) {
    instance->_musicMuted = muted;
    // Unmuting only clears the flag; the music stays silent until something plays it again.
    if (muted) StopMusic();
    prefs().setInt(MUSIC_MUTED_KEY, muted);
}

float PXSoundManager::volume() {
    return host().audio().masterVolume();
}

void PXSoundManager::setVolume(float volume) {
    host().audio().setMasterVolume(volume);
}

void PXSoundManager::UnloadAllSounds() {
    host().audio().unloadEffects();
}

// The loop voice keeps its clip here; the destructor unloads it.
void PXSoundManager::UnloadAllSoundsAndMusic() {
    UnloadAllSounds();
    music().unload();
}

} // namespace zorvel
