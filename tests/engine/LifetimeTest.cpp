/*
 * Checks that nodes, tweens, signals and listeners cope with being removed or destroyed by the
 * very callbacks they are running. A probe node runs a given action from a chosen callback and
 * then uses itself again, which would touch freed memory if it had been deleted too early. The
 * tests build small trees, raise touches, frames or signals, and tell by recorded calls and weak
 * pointers that a node lives as long as it is needed and then goes. Signals and guarded
 * completions are also tested without a stage.
 */
#include "engine/SceneFixture.h"
#include "engine/Sprite.h"

namespace zorvel {
namespace {

using testing::ElementsAre;

/// Runs its actions from every kind of callback, and goes on using itself afterwards.
struct Probe : Node {
    explicit Probe(Updates updates = Updates::Never) {
        setTouchTarget(true);
        setUpdates(updates);
    }

    void act(const std::function<void()>& action) {
        if (action) action();
        // Reads the node after an action that may have removed its last owner, so the caller must
        // keep the node alive until the callback returns.
        calls.push_back(x());
    }
    // The comma runs the action first and then reads takesTouches, again from a node that may just
    // have been removed.
    bool HandleSingleTouchBegan(const Touch&) override { return act(onBegan), takesTouches; }
    void HandleSingleTouchEnded(const Touch&) override { act(onEnded); }
    void HandleSingleTouchCanceled(const Touch&) override { ++cancels; }
    void HandleUpdate() override { act(onUpdate); }
    void HandleRemovedFromStage() override {
        if (onRemoved) onRemoved();
    }

    std::function<void()> onBegan, onEnded, onUpdate, onRemoved;
    bool takesTouches = true;
    std::vector<float> calls;
    int cancels = 0;
};

using Lifetime = SceneFixture;

TEST_F(Lifetime, ANodeMayRemoveItselfOrItsContainerInAnyCallback) {
    using Action = std::function<void()>;
    Signal<> signal;
    const std::function<void(Probe&, Action)> arrangements[] = {
        [](Probe& probe, Action action) { probe.onBegan = action; },
        [](Probe& probe, Action action) { probe.onEnded = action; },
        [](Probe& probe, Action action) { probe.onUpdate = action; },
        [](Probe& probe, Action action) { probe.tween(0.02f).x(5).then([&probe, action] { probe.act(action); }); },
        [&](Probe& probe, Action action) { signal.connect(&probe, [&probe, action] { probe.act(action); }); },
    };
    // Two update modes, two extents of removal and five callbacks make 20 cases.
    for (const auto updates : {Node::Updates::OnStage, Node::Updates::WhileVisible}) {
        for (const bool wholeBranch : {false, true}) {
            for (const auto& arrange : arrangements) {
                Probe* probe = stage.add<Node>()->add<Probe>(updates);
                // This sibling is added later and refuses the touch, which then passes on to the
                // probe. When the whole branch goes, it is removed too, in the middle of the same
                // round of callbacks.
                probe->container()->add<Probe>(updates)->takesTouches = false;
                const Weak<Probe> watch(probe);
                arrange(*probe, [=] { (wholeBranch ? probe->container() : probe)->removeFromContainer(); });

                // All three triggers are raised in every case. The callbacks that were not
                // arranged are empty and do nothing, and the two frames are enough to end the
                // tween of 0.02 seconds.
                tap({});
                signal();
                frames(2);
                EXPECT_EQ(watch.get(), nullptr);
                stage.removeAllChildren();
            }
        }
    }
}

TEST_F(Lifetime, ANodeMovedByPlainPointerWithinAFrameKeepsItsConnections) {
    Signal<> signal;
    Probe* probe = stage.add<Probe>();
    signal.connect(probe, [probe] { probe->act({}); });

    // The node has no owner from here on, but must survive until the frame ends, so that the plain
    // pointer can still be added again below.
    probe->removeFromContainer();
    signal();
    EXPECT_TRUE(probe->calls.empty()) << "nobody owns it, so it hears nothing";

    stage.addChild(probe);
    frames(1);
    signal();
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(Lifetime, LeavingTheStageMayRearrangeTheTree) {
    const auto branch = stage.add<Node>();
    const auto first = branch->add<Probe>(Node::Updates::OnStage);
    const auto second = branch->add<Probe>(Node::Updates::OnStage);
    // Puts the second probe back on the stage while its old branch is still being taken off.
    first->onRemoved = [&] { stage.addChild(second); };

    branch->removeFromContainer();
    frames(3);
    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(second->calls.size(), 3u) << "updated once a frame, not twice and not never";
}

TEST_F(Lifetime, ATweenKeepsItsNodeAndItsPageUntilItCompletes) {
    Probe* page = stage.add<Probe>();
    const Weak<Probe> watch(page);
    int payouts = 0;
    // The completion holds the page by plain pointer, so the running tween of the child must keep
    // the page alive too.
    page->add<Node>()->tween(0.1f).x(9).then([page, &payouts] { page->act([&] { ++payouts; }); });
    page->removeFromContainer();

    // A tween of 0.1 seconds is still running after five frames and completes on the sixth. The
    // page goes right after that.
    frames(5);
    EXPECT_EQ(payouts, 0);
    frames(1);
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(Lifetime, ASpriteOutlivesItsAtlas) {
    auto square = makeRectangle(10, 10, colors::RED);
    stage.addChild(square);
    world.setFont({});
    atlases().unload("Atlases/game");

    EXPECT_EQ(atlases().find("white_pixel"), nullptr);
    EXPECT_EQ(pixelAt({}), (Rgba{255, 0, 0, 255}));
}

TEST_F(Lifetime, TouchesGoFrontToBackToWhatIsOnAStageNow) {
    const auto container = stage.add<Probe>();
    const auto child = container->add<Probe>();
    const auto front = world.addStage().add<Probe>();
    front->takesTouches = false;
    // A hidden child still gets the touch and takes it, so its container is not asked.
    child->setVisible(false);

    touch(Phase::Began, {});
    touch(Phase::Began, {}, 1);
    touch(Phase::Ended, {}, 1);
    EXPECT_EQ(front->calls.size(), 1u);
    EXPECT_EQ(child->calls.size(), 1u) << "hidden or not it is asked, and a second finger is ignored";

    // Leaving the stage with a finger down gives the child a cancel in place of an end, and the
    // later lift reaches neither it nor the container.
    child->removeFromContainer();
    touch(Phase::Ended, {});
    EXPECT_EQ(child->calls.size(), 1u);
    EXPECT_EQ(child->cancels, 1);
    EXPECT_TRUE(container->calls.empty());
}

struct Ear : Listener {};

TEST(Signal, SurvivesEveryChangeMadeWhileItIsRaised) {
    auto signal = std::make_unique<Signal<int>>();
    auto doomed = std::make_unique<Ear>();
    Ear leaving, staying;
    std::vector<std::string> heard;

    // In round 1 this handler destroys or disconnects two listeners before their turn, so only
    // "staying" is heard. Handlers connected during a round wait for the next. In round 2
    // "staying" and "newcomer" are heard, then the signal is destroyed by its own handler, and
    // "too late" stays silent.
    signal->connect([&](int round) {
        if (round > 1) return;
        doomed.reset();
        signal->disconnect(&leaving);
        signal->connect([&] { heard.push_back("newcomer"); });
        signal->connect([&] { signal.reset(); });
        signal->connect([&] { heard.push_back("too late"); });
    });
    signal->connect(doomed.get(), [&] { heard.push_back("doomed"); });
    signal->connect(&leaving, [&] { heard.push_back("leaving"); });
    signal->connect(&staying, [&](int round) { heard.push_back("staying " + std::to_string(round)); });

    (*signal)(1);
    (*signal)(2);
    EXPECT_THAT(heard, ElementsAre("staying 1", "staying 2", "newcomer"));
}

TEST(Listener, ACompletionForWhatHasGoneDoesNothing) {
    auto ear = std::make_unique<Ear>();
    int sum = 0;
    // The wrapped function checks at each call whether its listener still lives. The 1 is added
    // before the ear goes and the 10 after it is dropped, so the sum is 1 and not 11.
    const auto completion = ear->guarded([&](int amount) { sum += amount; });
    completion(1);
    ear.reset();
    completion(10);
    EXPECT_EQ(sum, 1);
}

} // namespace
} // namespace zorvel
