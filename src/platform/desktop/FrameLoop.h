#pragma once

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/InputCollector.h"
#include "platform/desktop/LinkInbox.h"
#include "platform/desktop/QuitSignals.h"

namespace zorvel {

/// Gives an app its frames, its input and its pause notices.
class FrameLoop {
public:
    FrameLoop(DesktopHost& host, App& app, QuitSignals& signals, LinkInbox& inbox);

    /// Until the app quits or the player closes it; closing pauses it first.
    void run();
    /// Links that came after the last frame.
    const std::vector<std::string>& waitingLinks() const { return _links; }

private:
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setPaused(bool paused);
    void runDueFrames();
    double now() { return _host.clock().realTime(); }

    DesktopHost& _host;
    App& _app;
    QuitSignals& _signals;
    LinkInbox& _inbox;
    InputCollector _input;
    FramePacer _pacer;
    std::vector<std::string> _links;
    bool _paused = false;
    bool _closed = false;
};

} // namespace zorvel
