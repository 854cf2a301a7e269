#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "platform/Audio.h"

namespace zorvel {

/// All of the game's sound: effects by name, one looping effect, and a rotation of music tracks. The two mute flags
/// and the current track are kept in the preferences. A missing clip plays nothing.
class PXSoundManager : public Singleton<PXSoundManager> {
public:
    static constexpr int NUM_TRACKS = 3;

    /// `currentSeason` names the calendar event that is running, whose track then stands in for track 0.
    explicit PXSoundManager(std::function<std::optional<std::string_view>()> currentSeason);
    ~PXSoundManager();

    static void PlaySound(std::string_view resourceName, float volume = 1);
    static void StopSounds();

    static void PlayLoop(std::string_view resourceName, float volume = 1);
    /// Goes on after `PauseLoop`.
    static void PlayLoop();
    static void PauseLoop();
    static void StopLoop();
    static bool IsPlayingLoop();
    static void SetLoopSpeed(float speed);
    /// For the volume and pitch of a loop that is running.
    static Voice& loopSource();

    /// Plays a track of the rotation; -1 is the current one. Until a sound has been played, that is track 0 rather than
    /// the one stored by the last run.
    static void PlayMusicTrack(int index);
    /// Moves on to the next track when the last has ended. Call it about once a second.
    static void CheckTrackComplete();
    static void PlayMusic(std::string_view resourceName, float volume = 1);
    /// Plays the current clip again, muted or not.
    static void PlayMusic();
    static void PauseMusic();
    static void StopMusic();
    static bool IsPlayingMusic();
    static void SetMusicSpeed(float speed);

    /// Muting stops the one-shot effects, but not a loop that is running.
    static bool isSFXMuted() { return instance->_sfxMuted; }
    static void setSFXMuted(bool muted);
    /// Unmuting starts nothing by itself.
    static bool isMusicMuted() { return instance->_musicMuted; }
    static void setMusicMuted(bool muted);
    static float volume();
    static void setVolume(float volume);

    static void SetResourcePrefix(std::string prefix) { instance->_resourcePrefix = std::move(prefix); }
    static void UnloadAllSounds();
    static void UnloadAllSoundsAndMusic();

private:
    /// Takes up the stored track, once, when the first sound is played.
    static void Init();
    static std::string pathOf(std::string_view resourceName);
    static void start(Voice& voice, std::string_view resourceName, float volume);

    std::function<std::optional<std::string_view>()> _currentSeason;
    std::string _resourcePrefix = "Audio/";
    int _curTrack = 0;
    bool _initialised = false;
    bool _sfxMuted;
    bool _musicMuted;
};

} // namespace zorvel
