#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Host.h"

namespace zorvel {

/// What the game has asked of a headless host.
struct HostLog {
    /// Clip names without "Audio/": effects, loops and music as they start.
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    std::vector<Notification> notifications;
    std::vector<std::string> missing;
};

/// A host without a window or a sound device, whose clock moves only when it is told to. The same options and input
/// give the same run.
class HeadlessHost : public Host {
public:
    struct Options {
        /// Empty for a temporary folder that goes with the host.
        std::filesystem::path dataFolder;
        PixelSize size{540, 960};
        Ticks clock = ticksOf({2027, 3, 1}) + 12 * TICKS_PER_HOUR;
        std::uint32_t seed = 1;
        bool editor = false;
        /// Without it every request fails on the next frame.
        bool network = false;
        /// Answers every request in place of the network; giving none leaves the request hanging until it times out.
        std::function<std::optional<HttpResponse>(const HttpRequest&)> server;
        /// Mixes the real sound, for `listen`.
        bool audible = false;
        /// Empty for the baked assets that stand by the program.
        std::filesystem::path assets;
    };

    /// Throws when the data folder cannot be used or the assets are missing.
    static std::unique_ptr<HeadlessHost> create(Options options);

    /// Moves the clock by the input's time, runs one frame and commits the preferences. Nothing is drawn. While a
    /// request is on the real network, the frame takes its real time.
    virtual void runFrame(App& app, const FrameInput& input) = 0;
    /// Gives the notice and commits the preferences.
    virtual void setPaused(App& app, bool paused) = 0;
    /// Moves the wall clock without a frame.
    virtual void skip(Ticks span) = 0;
    virtual Image screenshot(App& app) = 0;

    virtual bool quitRequested() const = 0;
    /// Everything since the last call.
    virtual HostLog takeLog() = 0;
    virtual const std::vector<Notification>& pendingNotifications() const = 0;
    virtual const std::string& clipboard() const = 0;
    /// The mix of the frames run since the last call, mono at 44,100 Hz. Empty unless the host is `audible`.
    virtual std::vector<float> listen() = 0;
};

} // namespace zorvel
