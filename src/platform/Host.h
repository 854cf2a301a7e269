#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace zorvel {

/// A message that the desktop shows when its time comes.
struct Notification {
    Ticks due = 0;
    std::string title;
    std::string body;
};

/// Everything that the game may ask of the machine it runs on. There is one at a time, and it outlives the game.
class Host {
public:
    static inline Host* instance = nullptr;

    Host() { instance = this; }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() { instance = nullptr; }

    virtual Clock& clock() = 0;
    virtual Preferences& preferences() = 0;
    virtual Renderer& renderer() = 0;
    virtual Audio& audio() = 0;
    virtual Http& http() = 0;

    /// Fixed for the whole run: a resized window is letterboxed.
    virtual PixelSize screenSize() const = 0;
    /// True in a development run (`--editor`).
    virtual bool isEditor() const = 0;
    virtual const std::filesystem::path& dataFolder() const = 0;

    /// The bytes of a baked resource such as "Atlases/game.json".
    virtual std::optional<std::string> readResource(std::string_view path) = 0;
    /// Records a picture or a clip that was wanted and not found.
    virtual void reportMissing(std::string_view name) = 0;

    /// Seeds the game's chances: new on every desktop run, given in a scripted one.
    virtual std::uint32_t randomSeed() = 0;
    /// From the system's random source, whatever the seed.
    virtual std::uint32_t secureRandom() = 0;

    /// Opens an http or https address in the browser and ignores any other.
    virtual void openUrl(std::string_view url) = 0;
    virtual void setClipboard(std::string_view text) = 0;
    /// Kept for as long as the process lives, paused or not.
    virtual void scheduleNotification(Notification notification) = 0;
    virtual void cancelNotifications() = 0;

    /// Ends the run after this frame, without a pause notice.
    virtual void quit() = 0;
};

inline Host& host() {
    return *Host::instance;
}
inline Preferences& prefs() {
    return host().preferences();
}
inline Ticks utcNow() {
    return host().clock().utcNow();
}
inline Ticks localNow() {
    return host().clock().localNow();
}
/// Seconds since start-up.
inline double realTime() {
    return host().clock().realTime();
}

} // namespace zorvel
