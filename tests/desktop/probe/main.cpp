// desktop-probe DATA [LINK]: an app on the desktop host that prints what happens to it and takes orders by key.

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "platform/Desktop.h"
#include "platform/Host.h"

namespace zorvel {
namespace {

// The desktop tests compare these lines to the letter and in order, so a changed message or an
// extra line has to be matched there.
class Probe final : public App {
public:
    Probe() { fmt::print("started with '{}'\n", prefs().getString("URLScheme_url").value_or("")); }

    void frame(const FrameInput& input) override {
        // Not expected by any test, so a frame during a pause spoils the comparison of the output.
        if (_paused) fmt::print("frame while paused\n");
        if (!std::exchange(_running, true)) fmt::print("running\n");
        for (const TouchEvent& touch : input.touches) {
            if (touch.phase == TouchEvent::Phase::Ended) fmt::print("tap {},{}\n", touch.x, touch.y);
        }
        for (const char key : input.typed) obey(key);
        for (const std::string& link : input.links) fmt::print("link {}\n", link);
        if (input.backKey) fmt::print("back\n");
    }

    /// Blue, with a red top left quarter.
    void draw(Renderer& renderer) override {
        constexpr Rgba RED{255, 0, 0, 255};
        const float right = host().screenSize().width / 2.0f, bottom = host().screenSize().height / 2.0f;
        // The corners go clockwise from the top left. On a screen of 540 by 960 the quad covers
        // 270 by 480.
        const Quad quad{{{0, 0, RED, 0, 0}, {right, 0, RED, 1, 0}, {right, bottom, RED, 1, 1}, {0, bottom, RED, 0, 1}}};
        renderer.clear({0, 0, 255, 255});
        renderer.draw(*_white, Blend::Normal, {&quad, 1});
    }

    void setPaused(bool paused) override {
        _paused = paused;
        prefs().setInt("paused", paused);
        // Due a fifth of a second after the pause. The title looks like an option and the body
        // like a shell command, to show that both arrive as plain text.
        if (paused) host().scheduleNotification({utcNow() + TICKS_PER_SECOND / 5, "-t", "$(reboot); done"});
        fmt::print("{}\n", paused ? "paused" : "resumed");
    }

private:
    static void obey(char key) {
        // Printed before the key is obeyed, so that even the q that quits appears, as "key 113".
        fmt::print("key {}\n", int(key));
        if (key == 'q') host().quit();
        if (key == 'u') {
            // The file address must not be opened. The second one holds characters that a shell
            // would act on, and must arrive unchanged.
            host().openUrl("file:///etc/passwd");
            host().openUrl("https://example.com/?a=1&b=`id`");
        }
    }

    // A single white pixel, so the quad shows the colour of its corners.
    std::unique_ptr<Texture> _white = host().renderer().createTexture({1, 1, {{255, 255, 255, 255}}});
    bool _running = false;
    bool _paused = false;
};

} // namespace
} // namespace zorvel

int main(int argc, char** argv) {
    // Output to a file is normally held back until a large buffer fills. Line buffering lets a
    // waiting test see each line at once, and keeps the lines of a probe that is killed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    zorvel::runOnDesktop({.title = "Probe",
                          .dataFolder = argv[1],
                          .link = argc > 2 ? argv[2] : "",
                          .essentialResource = "Audio/coins.wav"},
                         [] { return std::make_unique<zorvel::Probe>(); });
}
