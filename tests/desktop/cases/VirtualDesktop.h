#pragma once

#include <cstdint>

#include "Process.h"
#include "platform/Renderer.h"

struct _XDisplay;

namespace zorvel {

/// A private X server, on which the processes started while it lives open their windows. It has no sound device, and
/// its browser and notification service only take notes.
class VirtualDesktop {
public:
    explicit VirtualDesktop(PixelSize screen = {1280, 1024});
    ~VirtualDesktop();

    /// Waits for the window that the other operations work on.
    bool findWindow(const std::string& title);
    PixelSize windowSize() const;
    /// 0xRRGGBB, in rows from the top.
    std::vector<std::uint32_t> picture() const;
    std::uint32_t pixel(int x, int y) const { return picture().at(y * windowSize().width + x); }

    void click(int x, int y) const;
    /// Keys by their X names: {"a", "Escape"}.
    void press(const Process::Command& keys) const;
    void resize(PixelSize size) const;
    void minimise() const;
    void restore() const;
    void pressCloseButton() const;

    /// The arguments that "xdg-open" or "notify-send" was given, each in square brackets.
    std::string callsOf(const std::string& program) const;

private:
    TemporaryFolder _programs;
    Process _server;
    _XDisplay* _display = nullptr;
    unsigned long _window = 0;
};

} // namespace zorvel
