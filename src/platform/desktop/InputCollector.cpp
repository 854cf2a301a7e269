/*
 * Collects window events into one frame's input until `take` hands it over and starts afresh.
 * Mouse and fingers share one path: each press becomes a numbered touch in `_down`, which outlives
 * the frame, and its moves and release are matched to it by pointer. Positions are turned from
 * window to screen units on the way.
 */
#include "platform/desktop/InputCollector.h"

#include <algorithm>
#include <utility>

namespace zorvel {

using Phase = TouchEvent::Phase;

void InputCollector::handle(const SDL_Event& event, PixelSize window) {
    const auto mouse = [&](Phase phase, int x, int y) { handlePointer(phase, MOUSE, float(x), float(y), window); };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide becomes
    // 400.
    const auto finger = [&](Phase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        handlePointer(phase, {touch.touchId, touch.fingerId}, touch.x * window.width, touch.y * window.height, window);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: button(Phase::Began); break;
    case SDL_MOUSEMOTION: mouse(Phase::Moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONUP: button(Phase::Ended); break;
    case SDL_FINGERDOWN: finger(Phase::Began); break;
    case SDL_FINGERMOTION: finger(Phase::Moved); break;
    case SDL_FINGERUP: finger(Phase::Ended); break;
    case SDL_TEXTINPUT: _input.typed += event.text.text; break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    }
}

void InputCollector::cancelTouches() {
    // The list is emptied as the cancels go out. Later moves or releases of the same pointers find
    // no touch and are ignored until a new press.
    for (const Touch& touch : std::exchange(_down, {})) report(Phase::Canceled, touch);
}

FrameInput InputCollector::take() {
    return std::exchange(_input, {});
}

void InputCollector::handlePointer(Phase phase, Pointer pointer, float x, float y, PixelSize window) {
    const Letterbox box(_screen, window);
    auto touch = std::ranges::find(_down, pointer, &Touch::pointer);
    if (phase == Phase::Began) {
        // A second press of a pointer already down is ignored, and so is one on the bars around
        // the picture.
        if (touch != _down.end() || !box.contains(x, y)) return;
        touch = _down.insert(touch, {.pointer = pointer, .finger = freeFinger()});
    }
    // This drops the mouse moving with no button held, and the release of a press that was
    // ignored.
    if (touch == _down.end()) return;

    // Only the press must be inside the picture; a drag that leaves it is still followed.
    touch->position = box.toScreen(x, y);
    report(phase, *touch);
    // Erased after the report, which still needs the touch's finger and position.
    if (phase == Phase::Ended) _down.erase(touch);
}

void InputCollector::handleKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
    // Backspace repeats while held. Enter and Escape act once a press, so holding them does not
    // confirm or go back again and again.
    case SDLK_BACKSPACE: _input.typed += '\b'; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!key.repeat) _input.typed += '\n';
        break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (!key.repeat) _input.backKey = true;
        break;
    }
}

void InputCollector::report(Phase phase, const Touch& touch) {
    const TouchEvent event{phase, touch.finger, touch.position.x, touch.position.y};
    // A mouse reports many times a frame, but a drag's speed is read from one move a frame.
    const auto isOwn = [&](const TouchEvent& other) { return other.finger == touch.finger; };
    // Looks at this finger's latest event only. Began, a move to 10 and a move to 12 become Began
    // and a move to 12; a move after a Began is added, so no press is lost.
    const auto latest = std::find_if(_input.touches.rbegin(), _input.touches.rend(), isOwn);
    if (phase == Phase::Moved && latest != _input.touches.rend() && latest->phase == Phase::Moved) {
        *latest = event;
    } else {
        _input.touches.push_back(event);
    }
}

int InputCollector::freeFinger() const {
    // With fingers 0 and 1 down, lifting 0 frees that number for the next press, while the other
    // stays 1.
    int finger = 0;
    while (std::ranges::find(_down, finger, &Touch::finger) != _down.end()) ++finger;
    return finger;
}

} // namespace zorvel
