/*
 * Checks the renderer pixel by pixel against a model computed on the CPU, and PNG files by writing
 * and reading them back. A stamp describes one atlas element on screen; it yields both the quad to
 * draw and the colour that each pixel should then have. The comparison covers the whole screen, so
 * bleeding from neighbouring texels or past the edges counts as well. A separate case covers a
 * rotated quad, which the upright model cannot express.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/storage/Resources.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/video/SdlRenderer.h"

namespace zorvel {
namespace {

constexpr PixelSize SCREEN{90, 100};
constexpr Rgba BACKGROUND{20, 40, 60, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

/// Neighbouring texels differ clearly, and some are see-through.
Image noise(int width, int height) {
    Image image{width, height};
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width, y = i / width;
        const int alpha = (x + y) % 5 == 0 ? 0 : (x + y) % 5 == 1 ? 128 : 255;
        // The casts wrap modulo 256, so a colour stays varied across the image: x = 5 gives 265,
        // stored as 9.
        image.pixels.push_back(
            {std::uint8_t(x * 53), std::uint8_t(y * 71), std::uint8_t(x * y * 9), std::uint8_t(alpha)});
    }
    return image;
}

/// An element of an atlas, drawn upright.
struct Stamp {
    // The element lies inside the atlas with other texels on all sides, so sampling slightly
    // outside it picks up a wrong colour. An atlas must be at least 20 by 32.
    static constexpr int LEFT = 13, TOP = 21, WIDTH = 7, HEIGHT = 11;

    float x, y;
    int scale;
    bool flipX = false, flipY = false;
    Rgba tint = WHITE;
    Blend blend = Blend::Normal;

    Quad quad(const Image& atlas) const {
        float left = x, right = x + WIDTH * scale, top = y, bottom = y + HEIGHT * scale;
        // Flipping swaps the screen edges and leaves the texture coordinates alone. A single flip
        // therefore also reverses the winding of the quad, which must still be drawn.
        if (flipX) std::swap(left, right);
        if (flipY) std::swap(top, bottom);
        const float u0 = float(LEFT) / atlas.width, u1 = float(LEFT + WIDTH) / atlas.width;
        const float v0 = float(TOP) / atlas.height, v1 = float(TOP + HEIGHT) / atlas.height;
        return {{{left, top, tint, u0, v0},
                 {right, top, tint, u1, v0},
                 {right, bottom, tint, u1, v1},
                 {left, bottom, tint, u0, v1}}};
    }

    /// What the screen should show at a pixel: the texel under the pixel's centre.
    Rgba expected(const Image& atlas, int pixelX, int pixelY) const {
        // With x = 5 and scale 3, pixel 8 has its centre 3.5 to the right and shows column 1.
        // Pixel 4 gives -0.17, which floor turns into -1, outside the stamp; a plain cast would
        // make it column 0.
        int column = int(std::floor((pixelX + 0.5 - x) / scale)), row = int(std::floor((pixelY + 0.5 - y) / scale));
        if (column < 0 || column >= WIDTH || row < 0 || row >= HEIGHT) return BACKGROUND;
        if (flipX) column = WIDTH - 1 - column;
        if (flipY) row = HEIGHT - 1 - row;
        const Rgba texel = atlas.pixels[(TOP + row) * atlas.width + LEFT + column];
        const double alpha = texel.a / 255.0 * tint.a / 255.0;
        const auto mix = [&](std::uint8_t Rgba::*channel) {
            // Normal blending dims the background by the alpha, additive keeps it in full and caps
            // the sum at 255. For a red of 53 at alpha 200 over 20, normal gives 41.6 + 4.3, cut
            // to 45.
            const double below = BACKGROUND.*channel * (blend == Blend::Additive ? 1 : 1 - alpha);
            return std::uint8_t(std::min(255.0, texel.*channel * (tint.*channel / 255.0) * alpha + below));
        };
        return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), 255};
    }
};

int wrongPixels(const Image& atlas, const Stamp& stamp) {
    // The model truncates and the renderer may round at several steps, so small differences per
    // channel are accepted.
    constexpr int ROUNDING = 3;
    SdlRenderer renderer(SCREEN);
    const auto texture = renderer.createTexture(atlas);
    const Quad quad = stamp.quad(atlas);
    renderer.clear(BACKGROUND);
    renderer.draw(*texture, stamp.blend, {&quad, 1});
    const Image shot = renderer.capture();

    int wrong = 0;
    for (int i = 0; i < SCREEN.width * SCREEN.height; ++i) {
        const Rgba got = shot.pixels[i], want = stamp.expected(atlas, i % SCREEN.width, i / SCREEN.width);
        // The channels are promoted to int before subtracting, so a negative difference does not
        // wrap.
        wrong += got.a != 255 || std::max({abs(got.r - want.r), abs(got.g - want.g), abs(got.b - want.b)}) > ROUNDING;
    }
    return wrong;
}

TEST(Renderer, UprightQuadsArePixelExact) {
    // Divisions by 64 are exact in a float while those by 47 and 43 are not, so the second atlas
    // shows whether rounded texture coordinates still hit the right texel.
    for (const Image& atlas : {noise(64, 64), noise(47, 43)}) {
        for (const int scale : {2, 3, 6}) {
            // The last two positions cover the same pixel centres as (5, 8), so they should look
            // the same: a left edge at 4.75 still leaves out pixel 4, whose centre is 4.5, and
            // takes in pixel 5.
            const std::pair<const char*, Stamp> cases[] = {
                {"plain", {5, 8, scale}},
                {"mirrored", {5, 8, scale, true}},
                {"upside down", {5, 8, scale, false, true}},
                {"flipped both ways", {5, 8, scale, true, true}},
                {"tinted", {5, 8, scale, false, false, {255, 128, 30, 200}}},
                {"tinted and mirrored", {5, 8, scale, true, false, {255, 128, 30, 200}}},
                {"additive", {5, 8, scale, false, false, {255, 128, 30, 200}, Blend::Additive}},
                {"additive and mirrored", {5, 8, scale, true, false, WHITE, Blend::Additive}},
                {"over the top left edge", {-5, -7, scale}},
                {"mirrored over the bottom right edge", {83, 89, scale, true}},
                {"between pixels", {4.75f, 8.25f, scale}},
                {"a rounding error short", {4.99999f, 7.99999f, scale}},
            };
            for (const auto& [name, stamp] : cases) {
                EXPECT_EQ(wrongPixels(atlas, stamp), 0) << name << " at scale " << scale << ", atlas " << atlas.width;
            }
        }
    }
}

TEST(Renderer, AQuarterTurnTurnsThePicture) {
    constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};
    SdlRenderer renderer(SCREEN);
    const auto texture =
        renderer.createTexture({4, 4, {RED, GREEN, {}, {}, BLUE, WHITE, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}});
    // Uses the top left quarter of the texture, two texels each way. Its red corner goes to the
    // top right of the screen area and the others follow clockwise, which brings blue to the top
    // left.
    const Quad clockwise{{{40, 0, WHITE, 0, 0}, {40, 40, WHITE, .5, 0}, {0, 40, WHITE, .5, .5}, {0, 0, WHITE, 0, .5}}};
    renderer.clear(BACKGROUND);
    renderer.draw(*texture, Blend::Normal, {&clockwise, 1});

    const Image shot = renderer.capture();
    const auto at = [&](int x, int y) { return shot.pixels[y * shot.width + x]; };
    // Each texel covers 20 by 20 pixels, so 10 and 30 are the middles, far from any edge.
    EXPECT_EQ((std::vector{at(10, 10), at(30, 10), at(10, 30), at(30, 30)}), (std::vector{BLUE, RED, WHITE, GREEN}));
}

TEST(Png, WhatIsWrittenReadsBackOpaque) {
    const TemporaryFolder folder;
    Image picture = noise(5, 3);
    ASSERT_TRUE(writePng(picture, folder.path() / "a.png"));
    const std::string bytes = Resources(folder.path()).read("a.png").value();

    const Image read = decodePng(bytes).value();
    // Only the alpha is replaced: the colours of see-through pixels must survive the round trip
    // too.
    for (Rgba& pixel : picture.pixels) pixel.a = 255;
    EXPECT_EQ(read.width, 5);
    EXPECT_EQ(read.pixels, picture.pixels);
    EXPECT_FALSE(decodePng(bytes.substr(0, bytes.size() / 2)));
}

TEST(Png, FailuresAreReported) {
    const TemporaryFolder folder;
    // This device can be opened, but writing to it fails for lack of space, so the error shows
    // only once data is written out.
    EXPECT_FALSE(writePng(noise(5, 3), "/dev/full"));
    EXPECT_FALSE(writePng(noise(5, 3), folder.path() / "nowhere/a.png"));

    // Writing an image this wide succeeds; it is the decoder that must refuse it.
    ASSERT_TRUE(writePng(noise(5000, 1), folder.path() / "wide.png"));
    EXPECT_FALSE(decodePng(Resources(folder.path()).read("wide.png").value()));
    EXPECT_FALSE(decodePng(""));
}

} // namespace
} // namespace zorvel
