#pragma once

#include <SDL_video.h>

#include <optional>
#include <string>

#include "platform/Handle.h"
#include "platform/Renderer.h"

namespace zorvel {

/// The connection to the display, and the game's window on it.
class Window {
public:
    /// It is hidden until `show`. Throws when there is no display.
    Window(const std::string& title, std::optional<PixelSize> size);

    SDL_Window* handle() const { return _window.get(); }
    /// The size it was made with, which is the game's screen for good.
    PixelSize screenSize() const { return _screenSize; }
    /// In the units of mouse positions, which a high-density display fills with more pixels.
    PixelSize currentSize() const;

    void setIcon(Image icon);
    void show();
    /// Restores it when it is minimised.
    void bringToFront();

private:
    struct Display {
        Display();
        ~Display();

        PixelSize usableSize() const;
    };

    Display _display;
    PixelSize _screenSize;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
};

} // namespace zorvel
