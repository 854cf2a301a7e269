/*
 * Bakes small art sources in a temporary folder and reads the results back from disk: atlas
 * pictures, their JSON descriptions and the rows that place animations. Expected pixels are given
 * as palette colours, so a test fails on a wrong cut as well as on a wrong colour. The last test
 * bakes nothing and asks for a contact sheet straight from the sources.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/art/ArtFolder.h"
#include "bake/art/Atlases.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Palette.h"

namespace zorvel::bake {
namespace {

Rgba color(std::string_view name) {
    return inkNamed(name)->color;
}

Area areaOf(const nlohmann::json& json) {
    return {json.at("x"), json.at("y"), json.at("w"), json.at("h")};
}

// Each test gets a fresh folder through the ArtFolder base. Sources are written first, then bake()
// puts the atlases and rows into the root beside them.
struct Atlases : testing::Test, ArtFolder {
    void bake() { bakeArt(sources, root, root / "rows"); }
    std::string text(const std::string& file) {
        std::ifstream in(root / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    nlohmann::json json(const std::string& name) { return nlohmann::json::parse(text("Atlases/" + name + ".json")); }
    // A rim above 0 widens the cut on all four sides, so that a 2x1 frame with a rim of 1 comes
    // back as 4x3 with the pixels around it.
    Image element(const std::string& atlas, const std::string& name, int rim = 0) {
        const Area a = areaOf(json(atlas).at("frames").at(name).at("frame"));
        return readPng(root / "Atlases" / (atlas + ".png"))
            .cropped({a.x - rim, a.y - rim, a.w + 2 * rim, a.h + 2 * rim});
    }
};

TEST_F(Atlases, HoldEachFrameWithItsEdgeExtruded) {
    write("common/c.art", "piece shared\nc");
    write("game/deep/a.art", "pic Hats/top-a\nab ba");
    write("Roofs/roof7.art", "pic roof7 3 1; stamp Hats/top-a; stamp shared 2 0\npiece hidden 1 1");
    Image painted(1, 1);
    painted.at(0, 0) = {1, 2, 3, 4};
    // The plus sign in the file's name stands for a slash in the element's, which is therefore
    // Hats/cap.
    writePng(sources / "game/Hats+cap.png", painted);
    bake();

    const Rgba a = color("red0"), b = color("red1");
    // The second frame, "ba", is named with a 2 at its end. Its edge pixels are repeated outwards,
    // which makes each row b b a a and gives three equal rows.
    EXPECT_EQ(element("game", "Hats/top-a2", 1).cells, (std::vector{b, b, a, a, b, b, a, a, b, b, a, a}));
    EXPECT_EQ(element("game", "Hats/cap"), painted);
    EXPECT_EQ(element("Roofs/roof7", "roof7").cells, (std::vector{a, b, color("red2")}));
    // A piece can be stamped but gets no frame of its own, so neither hidden nor shared is listed.
    EXPECT_EQ(json("Roofs/roof7")["frames"].size(), 1U);
    EXPECT_FALSE(json("game")["frames"].contains("shared"));
}

TEST_F(Atlases, DescribeEveryPrintableSignOfTheFont) {
    bake();
    const auto glyphs = json("silkscreen").at("glyphs");
    // The printable signs run from 32 to 126, which makes 95. Small letters share the capitals'
    // glyphs, as z (122) does with Z (90).
    EXPECT_EQ(glyphs.size(), 95U);
    EXPECT_EQ(glyphs["122"], glyphs["90"]);
    EXPECT_EQ(glyphs["32"]["advance"], 4);
    EXPECT_EQ(glyphs["65"]["advance"], 6);
    EXPECT_EQ(glyphs["46"]["top"], 6);
    const Rgba o{}, X = color("pure");
    EXPECT_EQ(element("game", "silkscreen").cropped(areaOf(glyphs["126"])).cells,
              (std::vector{o, X, o, X, X, o, X, o}));
}

TEST_F(Atlases, PlacementsAreSortedByPictureAndRewrittenOnlyWhenChanged) {
    write("game/a.art",
          "pic z 9 9; anim fire 1 2 mirror delay 1 8.5 cycle 8 additive front start 2 ftime 0.15\n"
          "pic b 9 9; sym anim fire 1 4\npic fire\na b");
    bake();
    // Picture b comes before z although it was written later. Its sym gives two rows: x = 1 and,
    // in a picture 9 wide, the mirrored twin at 9 - 1 = 8.
    EXPECT_EQ(text("rows"),
              "{\"b\", {.element = \"fire\", .x = 1, .y = 4}},\n"
              "{\"b\", {.element = \"fire\", .x = 8, .y = 4, .xscale = -1.0f}},\n"
              "{\"z\", {.element = \"fire\", .x = 1, .y = 2, .ftime = 0.15f, .startframe = 2, .frontlayer = true, "
              ".additive = true, .cyclecolor = 8.0f, .xscale = -1.0f, .loopdelay = {1.0f, 8.5f}}},\n");

    // Setting the time back by an hour makes a rewrite show however coarse the clock of the file
    // system is. The new picture places no animation, so the rows stay the same.
    const auto longAgo = last_write_time(root / "rows") - std::chrono::hours(1);
    last_write_time(root / "rows", longAgo);
    write("game/new.art", "pic new\na");
    bake();
    EXPECT_EQ(last_write_time(root / "rows"), longAgo);
}

TEST_F(Atlases, ASheetShowsAnimationsInPlaceDespiteABrokenNeighbour) {
    write("game/a.art", "pic room 9 9; anim fire 4 5 start 2 mirror\npic fire\na. c.\na. .r");
    write("game/broken.art", "nonsense");
    const auto sheetAt = [&](int x, int y) {
        return contactSheet({.sources = sources, .wanted = {"ro*"}, .scale = 1, .crop = {x, y, 1, 1}}).cells;
    };
    // Mirrored, the second frame reads ".c" over "r.". It lies left of x = 4, with c at column 3
    // of row 4 and r at column 2 of row 5.
    EXPECT_THAT(sheetAt(3, 4), testing::Contains(color("red2")));
    EXPECT_THAT(sheetAt(2, 5), testing::Contains(color("green2")));
    // The broken file stops only a sheet that asks for it. The sheets above, which want "ro*", are
    // drawn although it lies in the same folder.
    EXPECT_THAT([&] { contactSheet({.sources = sources, .wanted = {"game/broken.art"}}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.art:1:")));
}

} // namespace
} // namespace zorvel::bake
