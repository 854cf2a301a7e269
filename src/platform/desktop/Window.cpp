#include "platform/desktop/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/ScreenSize.h"

namespace zorvel {

namespace {

/// Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this list.
const char* videoDrivers() {
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

} // namespace

Window::Display::Display() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game stands open beside other work for hours.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
}

Window::Display::~Display() {
    SDL_Quit();
}

PixelSize Window::Display::usableSize() const {
    SDL_Rect bounds{};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : _screenSize(size.value_or(standardScreenSize(_display.usableSize()))) {
    // Hidden at first, because choosing a way to draw may make the window anew.
    constexpr Uint32 FLAGS = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _screenSize.width,
                                   _screenSize.height, FLAGS));
    if (!_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

PixelSize Window::currentSize() const {
    PixelSize size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

void Window::setIcon(Image icon) {
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(handle(), surface.get());
}

void Window::show() {
    SDL_ShowWindow(handle());
}

void Window::bringToFront() {
    // Under X11 restoring alone maps the window without an event, and the game would stay paused.
    SDL_ShowWindow(handle());
    if (SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(handle());
    SDL_RaiseWindow(handle());
}

} // namespace zorvel
