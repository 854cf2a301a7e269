#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "platform/HeadlessHost.h"

namespace zorvel {

/// What is drawn on the screen, from back to front.
struct Sight {
    struct Item {
        /// A label's text or a sprite's element.
        std::string name;
        Rect bounds;
    };

    /// The top page's class name.
    std::optional<std::string> page;
    /// The current dialog's message.
    std::optional<std::string> dialog;
    std::vector<Item> labels;
    std::vector<Item> sprites;
};

/// A label's text as it is drawn: a rectangle around the signs of each line, as much of it as shows. A list's rows
/// show only between the bars that stand over its ends; nothing shows behind a shade or backdrop of half opacity or
/// more that covers the whole screen, nor a line that a button of a page drawn over it covers whole. The HUD's buttons
/// hide nothing, so that what lies under them is found.
struct Writing {
    std::string text;
    std::vector<Rect> lines;
    /// In a list's row or in a tower, and so moved by scrolling.
    bool scrolls = false;
};

/// Plays the real game on the headless host. Positions are points from the screen's centre, y upwards. There can be
/// one at a time; destroying it without `quit` is what killing the process would be.
class Driver {
public:
    struct Options {
        HeadlessHost::Options host;
        /// Stored as the save before the game starts.
        std::optional<std::string> save;
    };

    explicit Driver(Options options);

    /// Frames of 1/60 s. While the game is paused only the clock moves.
    void frames(int count);
    /// Moves the wall clock, forwards or back, without a frame.
    void skip(double seconds);

    /// Each step of a touch, and each other input, runs one frame.
    void down(Vec2 point) { touch(TouchEvent::Phase::Began, point); }
    void move(Vec2 point) { touch(TouchEvent::Phase::Moved, point); }
    void up(Vec2 point) { touch(TouchEvent::Phase::Ended, point); }
    void tap(Vec2 point);
    void type(std::string_view text) { run({.typed = std::string(text)}); }
    void back() { run({.backKey = true}); }
    void link(std::string_view url) { run({.links = {std::string(url)}}); }

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    /// Closes the game as the window's close button does.
    void quit();
    /// False once the game has been closed or has quit by itself.
    bool isRunning() const { return !_closed && !_host->quitRequested(); }

    Sight see() const;
    /// The labels that `see` lists, in the same order.
    std::vector<Writing> writing() const;
    /// The save text as it would be written now.
    std::string save() const;
    /// What the host has been asked since the last call.
    HostLog log() { return _host->takeLog(); }
    Image screenshot() { return _host->screenshot(*_game); }
    /// Throws when the file cannot be written.
    void shot(const std::filesystem::path& file);

    HeadlessHost& host() { return *_host; }

private:
    void run(const FrameInput& input);
    void touch(TouchEvent::Phase phase, Vec2 point);
    void setPaused(bool paused);

    std::unique_ptr<HeadlessHost> _host;
    std::unique_ptr<App> _game;
    bool _paused = false;
    bool _closed = false;
};

} // namespace zorvel
