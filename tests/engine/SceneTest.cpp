/*
 * Checks how the engine draws, animates and draws random numbers. The drawing tests build nodes
 * under the fixture's stage, then look at the sizes of the draw calls or at a screenshot. The
 * tween test counts on a default frame of 1/60 s, and the random tests pin results to given seeds.
 */
#include "engine/Label.h"
#include "engine/SceneFixture.h"
#include "engine/SlicedSprite.h"

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace zorvel {
namespace {

using testing::ElementsAre;

// clear() empties the list, so it holds the calls since the last clear. The reserve keeps
// push_back from allocating, which would spoil the count of zero expected below.
struct CountingRenderer : Renderer {
    CountingRenderer() { calls.reserve(16); }

    std::unique_ptr<Texture> createTexture(const Image&) override { return nullptr; }
    void clear(Rgba) override { calls.clear(); }
    void draw(const Texture&, Blend, std::span<const Quad> quads) override { calls.push_back(quads.size()); }
    Image capture() override { return {}; }

    /// The number of quads in each.
    std::vector<std::size_t> calls;
};

using Drawing = SceneFixture;

TEST_F(Drawing, EachRunOfOneAtlasAndBlendIsOneCallAndNothingIsAllocated) {
    stage.add<Sprite>("white_pixel");
    stage.add<Node>()->add<Label>("A B");
    stage.add<Sprite>("white_pixel")->setBlend(Blend::Additive);
    stage.add<SlicedSprite>("silkscreen", 50, 50, Insets{1, 1, 1, 1});
    stage.addAt<Sprite>({0, 500}, "white_pixel");
    const auto hidden = stage.add<Node>();
    hidden->add<Sprite>("white_pixel")->setBlend(Blend::Additive);
    hidden->setVisible(false);

    CountingRenderer renderer;
    world.draw(renderer);
    // The first sprite and the two letters share a call, 1 + 2 = 3, as the space takes no quad.
    // The additive sprite needs its own call, and the sliced one takes 3 × 3 quads. The sprite at
    // y 500 and the one under the hidden node add nothing.
    EXPECT_THAT(renderer.calls, ElementsAre(3, 1, 9));

    // Static, since the hook must be a plain function pointer and so its lambda cannot capture a
    // local.
    static int allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    frame({});
    world.draw(renderer);
    // Copied first, because the assertion may allocate.
    const int counted = allocations;
    EXPECT_EQ(counted, 0);
}

TEST_F(Drawing, ChildrenFollowPositionScaleRotationAndAlpha) {
    const auto container = stage.addAt<Node>({20, 30});
    container->setScale(2);
    container->setRotation(90);
    container->setAlpha(0.5f);
    const auto bar = makeRectangle(10, 2, colors::WHITE, anchors::LEFT);
    container->addChild(bar);

    // Doubled and turned by 90 degrees, the bar runs up from y 30 to 50 and from x 18 to 22. So 48
    // is on it and 52 past its end; half of 255 gives 128.
    EXPECT_NEAR(pixelAt({20, 48}).r, 128, 2);
    EXPECT_EQ(pixelAt({20, 52}).r, 0);
    EXPECT_TRUE(bar->contains({21, 49}));
    EXPECT_FALSE(bar->contains({23, 49}));
}

TEST_F(Drawing, AMissingPictureIsInvisibleAndRecorded) {
    const auto sprite = stage.add<Sprite>("no such picture");
    // With a size it would cover the centre if it drew anything.
    sprite->setSize(50, 50);
    EXPECT_FALSE(atlases().load("Atlases/none"));

    EXPECT_EQ(pixelAt({}), (Rgba{0, 0, 0, 255}));
    EXPECT_THAT(machine->takeLog().missing, ElementsAre("no such picture", "Atlases/none"));
}

TEST_F(Drawing, ALabelsInkHoldsEverySignAndLinesDoNotMeet) {
    const auto label = stage.add<Label>("Ag,\n-.");
    const std::vector<Rect> ink = label->inkLines();
    ASSERT_EQ(ink.size(), 2u);
    EXPECT_LT(ink[1].top(), ink[0].y);

    std::array<bool, 2> lit{};
    const Image image = machine->screenshot(*this);
    const Rect text = label->textRect();
    for (float x = text.x; x < text.right(); ++x) {
        for (float y = text.y; y < text.top(); ++y) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            const Vec2 pixel = screen().toPixels()(point);
            if (image.pixels[std::size_t(int(pixel.y) * image.width + int(pixel.x))].r == 0) continue;
            const auto line = std::ranges::find_if(ink, [&](const Rect& rect) { return rect.contains(point); });
            // Must stop the test here: the end iterator would give an index outside lit.
            ASSERT_NE(line, ink.end()) << "a sign is drawn at " << x << ", " << y;
            lit[std::size_t(line - ink.begin())] = true;
        }
    }
    EXPECT_THAT(lit, ElementsAre(true, true));
}

using Tweening = SceneFixture;

TEST_F(Tweening, ANewTweenTakesOverAPropertyAndTimersNeverClash) {
    const auto node = stage.add<Node>();
    std::vector<int> order;
    node->tween(1).x(60).y(60).ease(Ease::Linear).then([&] { order.push_back(3); });
    node->after(0.6f, [&] { order.push_back(2); });
    node->after(0.2f, [&] { order.push_back(1); });
    // Half of the second has passed: x is halfway to 60, and the timer for 0.2 s has run. The one
    // for 0.6 s follows at frame 36 and the tween's end at frame 60, hence 1, 2, 3.
    frames(30);
    EXPECT_NEAR(node->x(), 30, 0.01);

    node->tween(0.25f).x(0);
    frames(10);
    EXPECT_LT(node->x(), 0) << "the default easing overshoots";
    frames(20);
    EXPECT_EQ(node->position(), (Vec2{0, 60}));
    EXPECT_THAT(order, ElementsAre(1, 2, 3));

    node->tween(0.1f).y(0).then([&] { order.clear(); });
    node->stopTweens();
    frames(10);
    EXPECT_EQ(node->y(), 60);
    EXPECT_EQ(order.size(), 3u);
}

// Stored residents are rebuilt from these sequences.
TEST(Random, TheSeededSequencesAreFixedForGood) {
    SubtractiveRandom resident(0);
    // A braced list is evaluated from left to right, so the draws come in order.
    EXPECT_THAT((std::array{resident.next(), resident.next(), resident.next()}),
                ElementsAre(1559595546, 1755192844, 1649316166));

    EngineRandom engine(0);
    EXPECT_THAT((std::array{engine.range(0, 1000), engine.range(0, 1000), engine.range(0, 1000)}),
                ElementsAre(883, 431, 26));
    engine.reseed(-12345);
    EXPECT_EQ(engine.range(0, 138), 17);

    // The lowest int has no positive counterpart, so a plain change of sign would overflow.
    for (const int seed : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_GE(SubtractiveRandom(seed).next(), 0);
    }
}

TEST(Random, RelatedSeedsGiveUnrelatedFirstDraws) {
    std::array<int, 100> pairs{};
    for (int seed = 1; seed <= 20'000; ++seed) {
        // Draws of 3 and 7 count in cell 37. Over 20,000 seeds each of the 100 cells expects about
        // 200.
        ++pairs[std::size_t(10 * EngineRandom(seed).range(0, 10) + EngineRandom(2 * seed).range(0, 10))];
    }
    EXPECT_THAT(pairs, testing::Each(testing::AllOf(testing::Gt(150), testing::Lt(250))));
}

} // namespace
} // namespace zorvel
