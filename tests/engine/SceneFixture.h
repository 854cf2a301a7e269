/*
 * Lets a test drive a scene by hand: the fixture is itself the App that the headless host runs,
 * and its frame() just opens and closes the scene's frame. Touches are given in points, turned
 * into pixels and take one frame each. Colours are read back from a screenshot.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "foundation/SharedArt.h"
#include "platform/HeadlessHost.h"

namespace zorvel {

/// A scene of 180×320 points with the game's art and one stage, and no game.
class SceneFixture : public testing::Test, public App {
protected:
    using Phase = TouchEvent::Phase;

    SceneFixture() { loadSharedArt(); }

    void frame(const FrameInput& input) override {
        world.beginFrame(input);
        world.endFrame();
    }
    void draw(Renderer& renderer) override { world.draw(renderer); }
    void setPaused(bool) override {}

    void frames(int count, const FrameInput& input = {}) {
        for (int i = 0; i < count; ++i) machine->runFrame(*this, input);
    }
    void touch(Phase phase, Vec2 point, int finger = 0) {
        const Vec2 pixel = screen().toPixels()(point);
        frames(1, {.touches = {{phase, finger, pixel.x, pixel.y}}});
    }
    void tap(Vec2 point) {
        touch(Phase::Began, point);
        touch(Phase::Ended, point);
    }
    /// The colour drawn just right of and above that point.
    Rgba pixelAt(Vec2 point) {
        const Image image = machine->screenshot(*this);
        const Vec2 pixel = screen().toPixels()(point);
        return image.pixels[std::size_t((int(pixel.y) - 1) * image.width + int(pixel.x))];
    }

    std::unique_ptr<HeadlessHost> machine = HeadlessHost::create({});
    // The order matters here: stage refers to what world hands out, so world has to be initialised
    // first.
    Scene world{3};
    Node& stage = world.addStage();
};

} // namespace zorvel
