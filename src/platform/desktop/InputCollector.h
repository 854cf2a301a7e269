#pragma once

#include <SDL_events.h>

#include <vector>

#include "platform/App.h"
#include "platform/video/Letterbox.h"

namespace zorvel {

/// Turns the mouse, fingers and keys of a window into the input of the next frame.
class InputCollector {
public:
    explicit InputCollector(PixelSize screen) : _screen(screen) {}

    /// `window` is the window's size now, in the units of its mouse positions.
    void handle(const SDL_Event& event, PixelSize window);
    /// For when their ends would not be seen.
    void cancelTouches();
    FrameInput take();

private:
    /// The mouse or a finger.
    struct Pointer {
        SDL_TouchID device;
        SDL_FingerID id;

        bool operator==(const Pointer&) const = default;
    };

    struct Touch {
        Pointer pointer;
        int finger;
        ScreenPoint position;
    };

    static constexpr Pointer MOUSE{SDL_MOUSE_TOUCHID, 0};

    void handlePointer(TouchEvent::Phase phase, Pointer pointer, float x, float y, PixelSize window);
    void handleKey(const SDL_KeyboardEvent& key);
    void report(TouchEvent::Phase phase, const Touch& touch);
    /// The lowest number not in use, so the first finger down is always 0.
    int freeFinger() const;

    PixelSize _screen;
    std::vector<Touch> _down;
    FrameInput _input;
};

} // namespace zorvel
