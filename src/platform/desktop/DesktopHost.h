/*
 * Gathers the window, sound, storage, network and desktop services behind the one interface an app
 * sees. The app calls the overrides, while the frame loop also uses the window, the quit flag,
 * saving and the notification check. Members are built in the order they are declared and
 * destroyed in reverse, and several depend on earlier ones, so that order must be kept.
 */
#pragma once

#include "platform/Desktop.h"
#include "platform/Host.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioOutput.h"
#include "platform/desktop/Launcher.h"
#include "platform/desktop/NotificationQueue.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Window.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/video/SdlRenderer.h"

namespace zorvel {

/// The real machine. `FrameLoop` runs an app on it.
class DesktopHost final : public Host {
public:
    /// Throws when the assets, the display or the preferences cannot be had.
    DesktopHost(const DesktopOptions& options, const DataFolder& folder);

    Clock& clock() override { return _clock; }
    Preferences& preferences() override { return _preferences; }
    SdlRenderer& renderer() override { return _renderer; }
    // Never null once construction is done, since a silent output stands in for a missing device.
    AudioOutput& audio() override { return *_audio; }
    Http& http() override { return _http; }

    PixelSize screenSize() const override { return _window.screenSize(); }
    bool isEditor() const override { return _options.editor; }
    const std::filesystem::path& dataFolder() const override { return _folder.path(); }

    std::optional<std::string> readResource(std::string_view path) override { return _resources.read(path); }
    void reportMissing(std::string_view name) override;

    // Seeds come from the system's random source, so they differ from run to run and cannot be
    // replayed from here.
    std::uint32_t randomSeed() override { return secureRandom(); }
    std::uint32_t secureRandom() override;

    void openUrl(std::string_view url) override;
    void setClipboard(std::string_view text) override;
    // Nothing is shown yet: the notification waits in the queue until `showDueNotifications` finds
    // it due.
    void scheduleNotification(Notification notification) override { _notifications.add(std::move(notification)); }
    void cancelNotifications() override { _notifications.clear(); }

    // Sets a flag that the frame loop checks between frames, so the frame that asks to quit still
    // finishes.
    void quit() override { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    Window& window() { return _window; }
    /// Commits the preferences, and tells the player when that begins to fail.
    void save();
    void showDueNotifications();

private:
    std::unique_ptr<AudioOutput> makeAudio();
    void notify(const std::string& title, const std::string& body);

    const DesktopOptions _options;
    // Held by reference, so the folder must outlive the host.
    const DataFolder& _folder;
    Resources _resources;
    /// Before the window, which thus closes without waiting for the last upload.
    CurlHttp _http;
    Window _window;
    // Draws through the window's handle, so it is declared after the window and goes before it.
    SdlRenderer _renderer;
    SqlitePreferences _preferences;
    // Null when no sound device could be opened. The mixer keeps a reference to it, so it must
    // stay above `_audio`.
    std::unique_ptr<AudioDevice> _speakers;
    std::unique_ptr<AudioOutput> _audio;
    SystemClock _clock;
    Launcher _launcher;
    NotificationQueue _notifications;
    // Names already reported, from both the app and the audio clips.
    std::set<std::string> _missing;
    // How the last `save` ended, so that a lasting failure is announced once.
    bool _saveFailed = false;
    bool _quitRequested = false;
};

} // namespace zorvel
