/*
 * Starts Xvfb, points the environment of the test at it, and works a window there through an X
 * connection and the xdotool program. Processes inherit that environment when they start, so the
 * desktop must exist before them. findWindow has to succeed before the other window operations, as
 * it stores the window they use. Two small scripts at the front of PATH write down their
 * arguments, which callsOf reads back.
 */
#include "VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <fstream>

#include "platform/storage/Resources.h"

namespace zorvel {

namespace {

// Turns a failed command into an exception, so that a lost click or key shows up here and not as a
// puzzling result later.
void run(Process::Command command) {
    Process process(command);
    if (process.exitCode() != 0) throw std::runtime_error(command.front() + " failed: " + process.errors());
}

} // namespace

VirtualDesktop::VirtualDesktop(PixelSize screen)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24", "-noreset"}) {
    if (!_server.prints("\n")) throw std::runtime_error("Xvfb did not start: " + _server.errors());
    // With -displayfd 1 the server picks a free display and prints its number and a newline once
    // it is ready, so "7\n" becomes ":7".
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.output()))).c_str(), true);
    _display = XOpenDisplay(nullptr);
    if (!_display) throw std::runtime_error("cannot reach Xvfb");

    for (const char* program : {"xdg-open", "notify-send"}) {
        // printf repeats its format for each argument, so the arguments a and b are noted as
        // [a][b]. Later calls are appended without a separator.
        std::ofstream(_programs.path() / program) << "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.calls\"\n";
        permissions(_programs.path() / program, std::filesystem::perms::owner_all);
    }
    setenv("PATH", (_programs.path().string() + ":" + getenv("PATH")).c_str(), true);
    setenv("ALSOFT_DRIVERS", "none", true);
    // The system's graphics drivers leak, and are unloaded before their leaks could be told from ours.
    setenv("LSAN_OPTIONS", "detect_leaks=0", true);
    // Either variable could lead a program to a display other than this X server.
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
}

VirtualDesktop::~VirtualDesktop() {
    // The connection is closed while the server still runs, because Xlib by default ends the whole
    // process when it finds its connection broken.
    XCloseDisplay(_display);
    _server.signal(SIGTERM);
    _server.exitCode();
}

bool VirtualDesktop::findWindow(const std::string& title) {
    // --sync makes xdotool wait for a visible window. If none comes, exitCode gives up and returns
    // -1, which leads to false.
    Process search({"xdotool", "search", "--sync", "--onlyvisible", "--name", title});
    if (search.exitCode() != 0) return false;
    _window = std::stoul(search.output());
    return true;
}

PixelSize VirtualDesktop::windowSize() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(_display, _window, &attributes);
    return {attributes.width, attributes.height};
}

std::vector<std::uint32_t> VirtualDesktop::picture() const {
    const auto [width, height] = windowSize();
    XImage* image = XGetImage(_display, _window, 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels(width * height);
    // The index runs along the rows: at a width of 360, 725 is x 5 and y 2. The mask leaves the 24
    // bits of colour.
    for (int i = 0; i < width * height; ++i) pixels[i] = XGetPixel(image, i % width, i / width) & 0xFFFFFF;
    XDestroyImage(image);
    return pixels;
}

void VirtualDesktop::click(int x, int y) const {
    using std::to_string;
    run({"xdotool", "mousemove", "--window", to_string(_window), to_string(x), to_string(y), "click", "1"});
}

void VirtualDesktop::press(const Process::Command& keys) const {
    // No window manager is started here, so the window must be given the keyboard focus
    // explicitly.
    Process::Command command{"xdotool", "windowfocus", "--sync", std::to_string(_window), "key", "--delay", "100"};
    command.insert(command.end(), keys.begin(), keys.end());
    run(command);
}

void VirtualDesktop::resize(PixelSize size) const {
    // Moving to the corner keeps the resized window on the screen, as XGetImage fails for parts
    // outside it. XSync waits for the server but not for the program to redraw, so callers must
    // poll the pixels.
    XMoveResizeWindow(_display, _window, 0, 0, size.width, size.height);
    XSync(_display, False);
}

void VirtualDesktop::minimise() const {
    XUnmapWindow(_display, _window);
    XSync(_display, False);
}

void VirtualDesktop::restore() const {
    XMapWindow(_display, _window);
    XSync(_display, False);
}

void VirtualDesktop::pressCloseButton() const {
    // This is the message by which a window manager asks a program to close its window. The
    // program itself decides what follows.
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = _window,
                             .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = long(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    XSendEvent(_display, _window, False, NoEventMask, &event);
    XSync(_display, False);
}

std::string VirtualDesktop::callsOf(const std::string& program) const {
    return Resources(_programs.path()).read(program + ".calls").value_or("");
}

} // namespace zorvel
