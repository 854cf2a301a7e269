/*
 * Checks the art language from its source text to its pixels and its error messages. The first
 * test turns each drawn picture back into the signs of the default key, so that a case is one
 * short string against another. The second bakes a folder with one mistake in it and looks for the
 * file, the line and the reason in the exception.
 */
#include <gmock/gmock.h>

#include "bake/art/ArtFolder.h"
#include "bake/art/ArtLibrary.h"
#include "bake/art/Atlases.h"

namespace zorvel::bake {
namespace {

/// The picture "p" in the default key: rows parted by '/', frames by ' ', and '?' for a blend.
std::string drawn(const std::string& source) {
    // Every source gets two pieces to stamp: ab, which is one frame of two pixels, and blink,
    // which is two frames of one pixel. They come last so as not to shift the lines of the source.
    ArtFolder folder;
    folder.write("game/a.art", source + "\n\npiece ab\nab\n\npiece blink\na b\n");
    ArtLibrary library(folder.sources);
    // A source that fails gives its first problem as the result, so the failed comparison shows
    // the reason.
    if (!library.problems().empty()) return library.problems()[0].text;
    const Key key = defaultKey();
    std::string text;
    for (const Image& frame : library.drawing(*library.stampable("p", {})).frames) {
        frame.area().each([&](int x, int y) {
            // Column 0 starts a row. At y = 0 it also starts a frame and gets a space, further
            // down it gets a slash, and the very first sign gets neither.
            if (x == 0 && !text.empty()) text += y ? '/' : ' ';
            char sign = frame.at(x, y).a ? '?' : '.';
            // When several signs share a colour the last one in the range wins. Clear signs are
            // passed over, which leaves '.' for a clear pixel and '?' for a colour that no sign
            // has.
            for (char c = '0'; c <= 'z'; ++c)
                if (key[c] && key[c]->color.a && key[c]->color == frame.at(x, y)) sign = c;
            text += sign;
        });
    }
    return text;
}

TEST(ArtLanguage, DrawsWhatItIsTold) {
    // Some cases turn on order. In "on red0" the pixels are chosen before the block runs, so the
    // second fill still finds them after the first has made them red1. The swap red0=red1
    // red1=red0 happens at once and does not undo itself. In the case with three frames, px runs
    // over columns 0, 1 and 2 while red0|red1 starts again at the third frame, giving "a..", ".b."
    // and "..a" before white is put on frames 2 and 3.
    const std::pair<const char*, const char*> cases[] = {
        {"pic p\na\n.bc # ragged", "a../.bc"},
        {"pic p\non no\nat px\nrect 0 0 1 1 red0", "an/at ao/px"},
        {"key a=blue1\npic p\nkey 12345=red\na15", "vae"},
        {"pic p 4 1; fill red2; grid 0 0 \"+-_S\"", "db.?"},
        {"pic p 3 3; box 0 0 3 3 red2", "ddd/dcb/bbb"},
        {"pic p 4 4; ring 0 0 4 4 red0", ".aa./a..a/a..a/.aa."},
        {"pic p 5 3; poly 2 0 4 2 0 2 night0/35", "..S../.SSS./SSSSS"},
        {"pic p 6 1; gradient 0 0 6 1 red0 red1 red2 across", "aabbcc"},
        {"pic p 3 3; px 1 1 red0; outline red1", ".b./bab/.b."},
        {"pic p 5 1; stamp ab; px 4 0 white; mirror", "ab.ba"},
        {"pic p 6 1; at 1 0 sym 2 stamp ab", ".ab.ba"},
        {"pic p 6 1; sym clip 0 0 1 1 stamp ab", "a....a"},
        {"pic p; stamp ab turn 1 flipv red=blue", "v/u"},
        {"pic p; stamp ab red0=red1 red1=red0 scale 2", "bbaa/bbaa"},
        {"pic p 5 1; tile ab 1 0 3 1", ".aba."},
        {"pic p 3 1; stamp ab; on red0 { fill red1; fill red2 }; under fill white", "cbW"},
        {"pic p 3 1; stamp ab; over fill white", "WW."},
        {"pic p 5 1; repeat 3 2 0 px 0 0 red0,red1", "a.b.a"},
        {"pic p 3 1 frames 3; px 0..2 0 red0|red1; @2-3 px 0 0 white", "a.. Wb. W.a"},
        {"pic p 2 1 frames 2; stamp blink red=blue|green; stamp blink 1 0 frame 2", "ub qb"},
        {"pic p 3 1 frames 2; stamp ab; scroll 0|2 0", "ab. b.a"},
        {"pic p; text 0 0 \"t;\" red0", "aaa.../.a...a/.a..../.a...a/.a..a."},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(drawn(source), expected) << source;
}

TEST(ArtLanguage, AMistakeNamesItsFileLineAndReason) {
    // The line is the one where the mistake can be mended: an open brace is reported where it was
    // opened, and a loop of stamps at the stamp that closes it.
    const std::pair<const char*, const char*> cases[] = {
        {"pic p 2 2\nrcet 0 0 1 1 red0", "a.art:2: unknown command 'rcet'"},
        {"pic p 2 2\n\nrect 0 0 1 red0", "a.art:3: expected a height at 'red0'"},
        {"pic p 2 2\nfill red5", "a.art:2: 'red5' is not a colour"},
        {"pic p 2 2\nfill red1 red2", "a.art:2: unexpected 'red2'"},
        {"pic p\naa\naZ", "a.art:3: 'Z' in 'aZ' is not in the key"},
        {"pic p 2 2\naaa", "a.art:2: the grid is 3x1"},
        {"pic p 2 2\nat 1 1 {\nfill red0\npic q 1 1", "a.art:2: '{' is not closed"},
        {"pic p 2 2\nfill red0|red1", "a.art:2: 'red0|red1' has 2 values"},
        {"pic p 2 2\nstamp q\npiece q 1 1\nstamp p", "a.art:4: 'p' would be stamped into itself"},
        {"pic p 2 2\nstamp secret", "a.art:2: there is no picture 'secret'"},
        {"pic fire2 1 1", "a.art:1: 'fire2' is also defined at"},
        {"pic p 2 2\nanim smoke 0 0", "a.art:2: there is no 'pic smoke'"},
        {"pic p 2 2\nanim fire 0 0 start 3", "a.art:2: 'fire' has only 2 frames"},
    };
    for (const auto& [source, expected] : cases) {
        ArtFolder folder;
        folder.write("game/a.art", source);
        // The second file gives the cases something to clash with. Its fire has two frames, so
        // fire2 is taken and start 3 is too far, and its piece secret cannot be stamped from
        // a.art.
        folder.write("game/b.art", "pic fire\na b\npiece secret\na");
        EXPECT_THAT([&] { bakeArt(folder.sources, folder.root, folder.root / "rows"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(expected)));
        // A bake that fails must leave no atlases behind, so the sources have to be checked before
        // the folder is made.
        EXPECT_FALSE(exists(folder.root / "Atlases"));
    }
}

} // namespace
} // namespace zorvel::bake
