/*
 * Drives the app from one thread: sleep until a frame is due, gather events, signals and links,
 * then run the due frames and draw once. While paused it wakes at a slower pace and runs no
 * frames, but still saves and shows notifications. Pausing, resuming and closing all pass through
 * `setPaused`, which keeps input, sound, app and timing in step.
 */
#include "platform/desktop/FrameLoop.h"

#include <thread>
#include <utility>

namespace zorvel {

namespace {

/// Seconds between a minimised game's looks at its window, its links and its notifications.
constexpr double PAUSED_SLEEP = 0.1;

} // namespace

FrameLoop::FrameLoop(DesktopHost& host, App& app, QuitSignals& signals, LinkInbox& inbox)
    : _host(host), _app(app), _signals(signals), _inbox(inbox), _input(host.screenSize()), _pacer(now()) {}

void FrameLoop::run() {
    while (!_host.quitRequested()) {
        std::this_thread::sleep_for(
            std::chrono::duration<double>(_paused ? PAUSED_SLEEP : _pacer.timeToNextFrame(now())));
        pollEvents();
        // Closing counts as a pause, so the app gets its notice and its changes are saved. If it
        // was paused already, the call does nothing.
        if (_closed) return setPaused(true);

        if (_paused) {
            _host.save();
        } else {
            runDueFrames();
        }
        _host.showDueNotifications();
    }
}

void FrameLoop::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) _closed = true;
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
        // Window events are handled first, so input that follows a restore in the same batch is
        // already heard.
        if (!_paused) _input.handle(event, _host.window().currentSize());
    }
    if (_signals.take()) _closed = true;
    for (std::string& link : _inbox.take()) {
        _links.push_back(std::move(link));
        _host.window().bringToFront();
    }
}

void FrameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _input.cancelTouches(); break;
    }
}

void FrameLoop::setPaused(bool paused) {
    // One change can bring several window events; the app hears of it once.
    if (paused == _paused) return;
    _paused = paused;
    _input.cancelTouches();
    _host.audio().setSuspended(paused);
    _app.setPaused(paused);
    _host.save();
    // A fresh pacer makes a frame due at once and keeps the time spent paused from counting as
    // missed frames.
    _pacer = FramePacer(now());
}

void FrameLoop::runDueFrames() {
    // Waking 40 ms late gives three frames but one picture.
    const int due = _pacer.takeFrames(now());
    if (due == 0) return;
    for (int frame = 0; frame < due && !_host.quitRequested(); ++frame) {
        // The first frame of a batch takes all the gathered input and links; those after it get
        // none of it again.
        FrameInput input = _input.take();
        input.links = std::exchange(_links, {});
        _app.frame(input);
        _host.audio().advance(input.deltaTime);
        _host.save();
    }
    _app.draw(_host.renderer());
    _host.renderer().present();
}

} // namespace zorvel
