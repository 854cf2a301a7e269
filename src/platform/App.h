#pragma once

#include <string>
#include <vector>

namespace zorvel {

class Renderer;

struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Canceled };

    Phase phase;
    int finger;
    /// Screen pixels from the top left corner.
    float x, y;
};

/// What has happened since the last frame.
struct FrameInput {
    /// Seconds; a stall is cut short, so this is never large.
    float deltaTime = 1.0f / 60;
    std::vector<TouchEvent> touches;
    /// Typed characters, with '\b' for backspace and '\n' for return.
    std::string typed;
    bool backKey = false;
    /// Deep links handed to the running game.
    std::vector<std::string> links;
};

/// What a host runs. Making it starts the game, and destroying it leaves nothing behind.
class App {
public:
    virtual ~App() = default;

    /// Called 60 times a second while the game is not paused.
    virtual void frame(const FrameInput& input) = 0;
    /// Draws the last frame's picture. A host may skip it or repeat it; it changes nothing in the game.
    virtual void draw(Renderer& renderer) = 0;
    /// True when the player leaves, false when they come back; always in turn.
    virtual void setPaused(bool paused) = 0;
};

} // namespace zorvel
