/*
 * Runs the app on a virtual clock: the caller drives it through `runFrame`, and time moves by the
 * length of the frame it passes in. What the app asks of the host, such as opening an address or
 * playing a sound, goes to a log or a field that the caller reads back afterwards. HTTP is
 * answered by a script or sent over the real network, as the options say. Preferences are
 * committed after each frame and each change of pause.
 */
#include "platform/HeadlessHost.h"

#include <thread>

#include "platform/SystemRandom.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudio.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/headless/VirtualClock.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/Url.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/video/SdlRenderer.h"

namespace zorvel {

namespace {

constexpr std::string_view CLIP_FOLDER = "Audio/";

class VirtualHost final : public HeadlessHost {
public:
    explicit VirtualHost(Options options)
        : _options(std::move(options)),
          _resources(_options.assets),
          _folder(_options.dataFolder.empty() ? _temporary.emplace().path() : _options.dataFolder),
          _preferences(_folder.path()),
          _clock(_options.clock),
          _renderer(_options.size),
          _loopback(_options.audible ? AudioDevice::openLoopback() : nullptr),
          _audio(makeAudio()),
          _scriptedHttp(_clock, _options.server) {}

    Clock& clock() override { return _clock; }
    Preferences& preferences() override { return _preferences; }
    Renderer& renderer() override { return _renderer; }
    Audio& audio() override { return *_audio; }
    Http& http() override {
        // A scripted server wins over the network. With neither, the scripted side answers that
        // there is no network.
        if (_options.network && !_options.server) return _network;
        return _scriptedHttp;
    }

    PixelSize screenSize() const override { return _options.size; }
    bool isEditor() const override { return _options.editor; }
    const std::filesystem::path& dataFolder() const override { return _folder.path(); }

    std::optional<std::string> readResource(std::string_view path) override { return _resources.read(path); }
    void reportMissing(std::string_view name) override {
        // A name is logged once, until `takeLog` empties the log and it can be logged again.
        if (std::ranges::find(_log.missing, name) == _log.missing.end()) _log.missing.emplace_back(name);
    }

    std::uint32_t randomSeed() override { return _options.seed; }
    // Not drawn from the seed, so two runs with the same seed can still differ here.
    std::uint32_t secureRandom() override { return systemRandom(); }

    void openUrl(std::string_view url) override {
        if (isWebAddress(url)) _log.urls.emplace_back(url);
    }
    void setClipboard(std::string_view text) override { _clipboard = text; }
    void scheduleNotification(Notification notification) override {
        // The log keeps its copy when the notification is canceled later; the pending list does
        // not.
        _log.notifications.push_back(notification);
        _notifications.push_back(std::move(notification));
    }
    void cancelNotifications() override { _notifications.clear(); }
    void quit() override { _quitRequested = true; }

    void runFrame(App& app, const FrameInput& input) override {
        // A real transfer needs real time, while virtual frames can run much faster. Sleeping for
        // the frame's length keeps the two in step, so the app does not reach its own time limits
        // too early.
        if (_network.isBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(input.deltaTime));
        // The clock moves before the app runs, so a scripted reply to a request sent in one frame
        // can be seen in the next.
        _clock.advance(input.deltaTime);
        app.frame(input);
        if (_loopback) _loopback->record(input.deltaTime, _heard);
        _audio->advance(input.deltaTime);
        _preferences.commit();
    }
    void setPaused(App& app, bool paused) override {
        app.setPaused(paused);
        _preferences.commit();
    }
    // Moves the wall clock but not `realTime`, so scripted replies come no sooner.
    void skip(Ticks span) override { _clock.skip(span); }
    Image screenshot(App& app) override {
        app.draw(_renderer);
        return _renderer.capture();
    }

    bool quitRequested() const override { return _quitRequested; }
    // Leaves an empty log behind, so each call gives just what came since the last.
    HostLog takeLog() override { return std::exchange(_log, {}); }
    const std::vector<Notification>& pendingNotifications() const override { return _notifications; }
    const std::string& clipboard() const override { return _clipboard; }
    std::vector<float> listen() override { return std::exchange(_heard, {}); }

private:
    std::unique_ptr<AudioOutput> makeAudio() {
        ClipLibrary clips{.resources = _resources,
                          .onMissing = [this](std::string_view path) { reportMissing(path); },
                          .onStart = [this](std::string_view path) { logSound(path); }};
        if (_loopback) return std::make_unique<Mixer>(*_loopback, std::move(clips));
        return std::make_unique<SilentAudio>(std::move(clips));
    }

    void logSound(std::string_view path) {
        // "Audio/Click" is logged as "Click"; a path outside that folder is logged whole.
        if (path.starts_with(CLIP_FOLDER)) path.remove_prefix(CLIP_FOLDER.size());
        _log.sounds.emplace_back(path);
    }

    // The order of these fields matters, as they are built from the top and destroyed from the
    // bottom. `_temporary` has to exist before the initializer of `_folder` fills it, `makeAudio`
    // reads `_loopback` and `_resources`, and `_scriptedHttp` refers to `_clock`.
    const Options _options;
    Resources _resources;
    std::optional<TemporaryFolder> _temporary;
    DataFolder _folder;
    SqlitePreferences _preferences;
    VirtualClock _clock;
    SdlRenderer _renderer;
    std::unique_ptr<AudioDevice> _loopback;
    std::unique_ptr<AudioOutput> _audio;
    ScriptedHttp _scriptedHttp;
    CurlHttp _network;

    HostLog _log;
    std::vector<Notification> _notifications;
    std::string _clipboard;
    std::vector<float> _heard;
    bool _quitRequested = false;
};

} // namespace

std::unique_ptr<HeadlessHost> HeadlessHost::create(Options options) {
    return std::make_unique<VirtualHost>(std::move(options));
}

} // namespace zorvel
