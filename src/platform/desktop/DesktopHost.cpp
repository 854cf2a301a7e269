/*
 * Builds the machine an app runs on and carries out its requests to the desktop. Construction
 * opens the assets before the window and the speakers before the audio, which falls back to
 * silence when there is no device. Links and notifications go to outside programs through the
 * launcher, whose ended children are collected in the regular notification check.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL_clipboard.h>

#include "platform/Log.h"
#include "platform/SystemRandom.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudio.h"
#include "platform/net/Url.h"

namespace zorvel {

namespace {

constexpr std::string_view ICON = "icon.png";

// Throws while the resources are being initialised, so a broken install fails before a window
// opens.
Resources resourcesWith(const std::string& essential) {
    Resources resources;
    if (!resources.open(essential)) throw std::runtime_error("the assets are missing " + essential);
    return resources;
}

} // namespace

DesktopHost::DesktopHost(const DesktopOptions& options, const DataFolder& folder)
    : _options(options),
      _folder(folder),
      _resources(resourcesWith(options.essentialResource)),
      _window(options.title, options.size),
      _renderer(_window.screenSize(), _window.handle()),
      _preferences(folder.path()),
      _speakers(AudioDevice::openSpeakers()),
      _audio(makeAudio()) {
    // An icon that is missing or cannot be decoded is no error; the window goes without one.
    if (auto icon = decodePng(_resources.read(ICON).value_or(""))) _window.setIcon(std::move(*icon));
    _renderer.clear({});
    _window.show();
}

// Runs from the constructor's initialiser list, so it may use only members declared before
// `_audio`, here `_resources` and `_speakers`.
std::unique_ptr<AudioOutput> DesktopHost::makeAudio() {
    ClipLibrary clips{.resources = _resources, .onMissing = [this](std::string_view path) { reportMissing(path); }};
    if (_speakers) return std::make_unique<Mixer>(*_speakers, std::move(clips));
    warn("there is no sound device; playing in silence");
    return std::make_unique<SilentAudio>(std::move(clips));
}

void DesktopHost::reportMissing(std::string_view name) {
    // A name is logged the first time only, however often the app asks for it.
    if (_missing.emplace(name).second) warn("missing from the assets: " + std::string(name));
}

std::uint32_t DesktopHost::secureRandom() {
    return systemRandom();
}

void DesktopHost::openUrl(std::string_view url) {
    // An address that is not a web one is dropped without a warning.
    if (isWebAddress(url) && !_launcher.start({"xdg-open", std::string(url)})) {
        warn("cannot open the browser: xdg-open is not installed");
    }
}

void DesktopHost::setClipboard(std::string_view text) {
    // SDL needs a terminated string, which a string view does not promise.
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopHost::save() {
    const bool failed = !_preferences.commit();
    // The player is told when saving goes from working to failing. Three failures in a row give
    // one notice; a success in between allows another.
    if (failed && !_saveFailed) notify(_options.title, "The game cannot be saved. Is the disk full?");
    _saveFailed = failed;
}

void DesktopHost::showDueNotifications() {
    for (const Notification& due : _notifications.takeDue(_clock.utcNow())) notify(due.title, due.body);
    _launcher.collectEnded();
}

void DesktopHost::notify(const std::string& title, const std::string& body) {
    // The `--` ends the options, so a title that starts with a dash is still shown as text.
    _launcher.start({"notify-send", "--app-name", _options.title, "--icon", "zorvel", "--", title, body});
}

} // namespace zorvel
