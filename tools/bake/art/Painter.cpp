/*
 * Interprets a picture's statements and paints its frames. Each frame gets a fresh painter, which
 * runs all the statements again, so the key, image and placements last for one frame and a key
 * must precede the grids that rely on it. A prefix changes a copy of the pen or the moment and
 * runs the rest of its statement, which may be a group. Grids, stamps and texts become stencils
 * that are styled and then placed through the pen.
 */
#include "bake/art/Painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "bake/SourceError.h"
#include "bake/art/ArtLibrary.h"
#include "bake/art/Shapes.h"
#include "bake/art/Styling.h"

namespace zorvel::bake {
namespace {

// Going through `onImage` makes offsets nest and follow the pen's direction, so they are reflected
// inside a mirrored half.
Pen moved(Pen pen, Point by) {
    pen.origin = pen.onImage(by);
    return pen;
}

Stencil inksOf(const Image& image) {
    return Stencil::generate(image.w, image.h, [&](int x, int y) { return Ink{image.at(x, y)}; });
}

} // namespace

Drawing Painter::draw(ArtLibrary& library, const Picture& picture) {
    if (picture.file.extension() == ".png") return {.frames = {readPng(picture.file)}};
    Drawing drawing;
    for (int frame = 0; frame < picture.imageCount(); ++frame) {
        Painter painter(library, picture);
        Image& image = painter._image = Image(picture.w, picture.h);
        for (const auto& statement : picture.statements) {
            const Arguments args(picture.file, statement, {.frame = frame, .frames = picture.imageCount()});
            // The check looks at the first word, so prefixes are refused as well until a grid,
            // stamp or text has set the size. A key may come earlier because it paints nothing.
            if (image.cells.empty() && args.peek() != "key" && args.peek() != "grid" && args.peek() != "stamp" &&
                args.peek() != "text")
                args.fail("a picture without a size must begin with a grid, a stamp or a text");
            // The clip is taken anew for each statement, since the one before may have just given
            // the image its size.
            painter.run(args, {.image = &image, .clip = image.area()});
        }
        if (image.cells.empty()) throw SourceError(picture.file, picture.line, "the picture has no size");
        // Placements are kept from the first frame alone; an `anim` that does not run in that
        // frame leaves none.
        if (frame == 0) drawing.placements = std::move(painter._placements);
        drawing.frames.push_back(std::move(image));
    }
    return drawing;
}

Painter::Command Painter::command(std::string_view name) {
    static constexpr std::pair<std::string_view, Command> COMMANDS[] = {
        {"at", &Painter::at},     {"repeat", &Painter::repeat}, {"sym", &Painter::sym},     {"clip", &Painter::clip},
        {"over", &Painter::over}, {"on", &Painter::on},         {"under", &Painter::under}, {"key", &Painter::key},
        {"grid", &Painter::grid}, {"stamp", &Painter::stamp},   {"tile", &Painter::tile},   {"text", &Painter::text},
        {"anim", &Painter::anim},
    };
    for (const auto& [known, member] : COMMANDS)
        if (known == name) return member;
    return nullptr;
}

bool Painter::knows(std::string_view word) {
    return word.starts_with('@') || command(word) || shapeCommand(word);
}

// The arguments are taken by value, so a prefix can call this repeatedly and each run starts at
// the same word. A group's statements get fresh arguments but inherit the moment, and with it the
// frame and turn.
void Painter::run(Arguments args, const Pen& pen) {
    if (args.done() && args.statement().isGroup) {
        for (const auto& statement : args.statement().group) run({_picture.file, statement, args.moment}, pen);
        return;
    }
    const std::string name = args.word("a command");
    if (name.starts_with('@')) return onFrames(std::string_view(name).substr(1), args, pen);
    const ShapeCommand shape = shapeCommand(name);
    if (!shape && !command(name)) args.fail("unknown command '" + name + "'");
    if (!shape) return (this->*command(name))(args, pen);
    if (args.statement().isGroup) args.fail("only prefixes may stand before '{'");
    shape(args, pen);
    args.finish();
}

// Frames are counted from 1 in the list and from 0 in the moment: "@2-3" admits moments 1 and 2.
// The loop goes on after a match so that a mistake later in the list is still reported.
void Painter::onFrames(std::string_view list, Arguments& args, const Pen& pen) {
    bool listed = false;
    for (const auto span : splitAt(list, ',')) {
        int first = 0, last = 0;
        if (std::sscanf(std::string(span).c_str(), "%4d-%4d", &first, &last) == 1) last = first;
        if (first < 1 || last < first || last > args.moment.frames)
            args.fail(fmt::format("'@{}' is not among the picture's {} frames", list, args.moment.frames));
        listed |= first <= args.moment.frame + 1 && args.moment.frame < last;
    }
    if (listed) run(args, pen);
}

void Painter::at(Arguments& args, const Pen& pen) {
    const auto points = args.points(1);
    for (std::size_t turn = 0; turn < points.size(); ++turn) {
        // A single point leaves the turn alone, so an `at` inside a `repeat` does not reset the
        // count.
        if (points.size() > 1) args.moment.turn = int(turn);
        run(args, moved(pen, points[turn]));
    }
}

void Painter::repeat(Arguments& args, const Pen& pen) {
    const int count = args.number("a count", 0);
    const Point step = args.point();
    // Turns continue from the enclosing one: a count of 3 inside turn 2 gives 2, 3 and 4. The
    // first run has no offset.
    const int firstTurn = args.moment.turn;
    for (int i = 0; i < count; ++i) {
        args.moment.turn = firstTurn + i;
        run(args, moved(pen, {i * step.x, i * step.y}));
    }
}

// Runs the rest twice, the second time reflected about a column or, without a number, about the
// middle of the image. For column 5 the mirrored origin is 10, so column 3 pairs with 7 and 5
// falls on itself. The reflection comes second and covers the first where they overlap.
void Painter::sym(Arguments& args, const Pen& pen) {
    Pen mirrored = pen;
    mirrored.direction = -pen.direction;
    mirrored.origin.x =
        args.hasNumber() ? pen.onImage(Point{2 * args.number("a column"), 0}).x : _image.w - 1 - pen.origin.x;
    run(args, pen);
    run(args, mirrored);
}

void Painter::clip(Arguments& args, const Pen& pen) {
    Pen clipped = pen;
    // The new area is cut to the old clip, so nested clips can only narrow it.
    clipped.clip = pen.onImage(args.area()).within(pen.clip);
    run(args, clipped);
}

// The mask is a snapshot taken before the rest runs: pixels painted meanwhile do not widen it.
// `over repeat` thus shares one mask, while `repeat over` takes a new one each turn. An outer mask
// still applies. The pen points at a local, so it must not outlive this call.
void Painter::runMasked(Arguments& args, Pen pen, auto admits) {
    const auto mask = Raster<std::uint8_t>::generate(_image.w, _image.h, [&](int x, int y) {
        return _image.at(x, y).a > 0 && (!pen.mask || pen.mask->at(x, y)) && admits(_image.at(x, y));
    });
    pen.mask = &mask;
    run(args, pen);
}

void Painter::over(Arguments& args, const Pen& pen) {
    runMasked(args, pen, [](Rgba) { return true; });
}

// A ramp's name admits all its shades. Colours are compared without alpha, so a faded pixel still
// matches.
void Painter::on(Arguments& args, const Pen& pen) {
    std::vector<Rgba> colors;
    do {
        const std::string name = args.word("a colour or a ramp");
        if (const auto ramp = rampNamed(name))
            colors.insert(colors.end(), ramp->begin(), ramp->end());
        else
            colors.push_back(args.inkFrom(name).color);
    } while (args.hasInk() || rampNamed(args.peek()));
    runMasked(args, pen, [&](Rgba pixel) {
        return std::ranges::any_of(colors, [&](Rgba color) { return color.sameHue(pixel); });
    });
}

void Painter::under(Arguments& args, const Pen& pen) {
    Pen behind = pen;
    behind.behind = true;
    run(args, behind);
}

void Painter::key(Arguments& args, const Pen&) {
    do {
        const std::string word = args.word("a pair such as r=red2");
        const auto sides = splitAt(word, '=');
        // The last side is looked up before the count is checked; a word without '=' has one side
        // and fails just below.
        const auto ramp = rampNamed(sides.back());
        if (sides.size() != 2 || sides[0].size() != (ramp ? ramp->size() : 1))
            args.fail("'" + word + "' is neither one character = a colour nor five characters = a ramp");
        for (std::size_t i = 0; i < sides[0].size(); ++i) {
            const auto sign = static_cast<unsigned char>(sides[0][i]);
            if (sign >= _key.size()) args.fail("a key's characters must be ASCII");
            _key[sign] = ramp ? Ink{(*ramp)[i]} : args.inkFrom(sides[1]);
        }
    } while (!args.done());
}

// Rows may come from the statement's block, from a quoted text split at '/', or from both, with
// the quoted rows last.
void Painter::grid(Arguments& args, const Pen& pen) {
    const bool wholePicture = !args.hasNumber();
    const auto points = wholePicture ? std::vector{Point{}} : args.points(1);
    std::vector<GridRow> rows = args.statement().rows;
    if (args.peek().starts_with('"')) {
        const std::string written = args.quoted();
        for (const auto row : splitAt(written, '/')) rows.push_back({args.statement().line, {std::string(row)}});
    }
    if (rows.empty()) args.fail("the grid has no rows");

    // The width covers every frame of every row, so the stencil keeps its size throughout the
    // animation. Shorter rows are filled with '.'.
    std::size_t width = 0;
    for (const auto& row : rows)
        for (const auto& signs : row.frames) width = std::max(width, signs.size());
    const Stencil stencil = Stencil::generate(int(width), int(rows.size()), [&](std::size_t x, std::size_t y) {
        // Each row loops through its own frames, so a row written once stays still while others
        // move.
        const std::string& signs = rows[y].frames[args.moment.frame % rows[y].frames.size()];
        const auto sign = static_cast<unsigned char>(x < signs.size() ? signs[x] : '.');
        if (sign >= _key.size() || !_key[sign])
            throw SourceError(_picture.file, rows[y].line,
                              fmt::format("'{}' in '{}' is not in the key", char(sign), signs));
        return *_key[sign];
    });
    // Only a grid without a position or further words must fit a declared size.
    if (wholePicture && args.done() && _picture.w && (stencil.w > _picture.w || stencil.h > _picture.h))
        args.fail(
            fmt::format("the grid is {}x{} but the picture only {}x{}", stencil.w, stencil.h, _picture.w, _picture.h));
    place(stencil, points, args, pen);
}

Stencil Painter::stencilOf(const std::string& name, Arguments& args) {
    const Picture* source = _library.stampable(name, _picture);
    if (!source) args.fail("there is no picture '" + name + "' in this file, in common/ or in the game atlas");
    // This has to precede the request for the drawing, which could otherwise lead back here
    // without end.
    if (_library.isBeingDrawn(*source)) args.fail("'" + name + "' would be stamped into itself");
    const auto& frames = _library.drawing(*source).frames;
    const int frame = args.take("frame") ? args.number("a frame", 1) - 1 : args.moment.frame;
    // A shorter animation loops: at moment 4, a piece with 3 frames shows index 1.
    return inksOf(frames[frame % frames.size()]);
}

void Painter::stamp(Arguments& args, const Pen& pen) {
    const std::string name = args.word("a picture's name");
    const auto points = args.hasNumber() ? args.points(1) : std::vector{Point{}};
    place(stencilOf(name, args), points, args, pen);
}

void Painter::tile(Arguments& args, const Pen& pen) {
    const std::string name = args.word("a picture's name");
    const Area area = args.area();
    const Stencil piece = styled(stencilOf(name, args), args).stencil;
    // The pattern starts at the area's corner: from x = 10 with a piece 4 wide, column 13 takes
    // cell 3 and 14 takes cell 0.
    area.each([&](int x, int y) { pen.plot(x, y, piece.at((x - area.x) % piece.w, (y - area.y) % piece.h)); });
}

void Painter::text(Arguments& args, const Pen& pen) {
    const Point corner = args.point();
    const std::string words = args.quoted();
    if (words.empty() || std::ranges::any_of(words, [](char c) { return c < ' ' || c > '~'; }))
        args.fail("a text is one or more printable ASCII signs");
    const Image letters = _library.font().write(words);
    const Ink ink = args.ink();
    // The written line serves as a mask; its own white is replaced by the ink.
    place(Stencil::generate(letters.w, letters.h, [&](int x, int y) { return letters.at(x, y).a ? ink : Ink{}; }),
          {corner}, args, pen);
}

// On an image without a size, the first point and the styled stencil decide it: a 10x8 stencil at
// (2, 1) gives 12x9. The styling offset is dropped there, so the stencil starts at the point. The
// clip must be renewed because the pen's was taken from the empty image.
void Painter::place(Stencil stencil, const std::vector<Point>& points, Arguments& args, Pen pen) {
    auto [inks, offset] = styled(std::move(stencil), args);
    if (_image.cells.empty()) {
        offset = {};
        _image = Image(std::max(0, points[0].x + inks.w), std::max(0, points[0].y + inks.h));
        pen.clip = _image.area();
    }
    for (const Point point : points) pen.place(inks, {point.x + offset.x, point.y + offset.y});
}

// Takes position and direction from the pen but ignores its clip and mask. Under `sym` it adds two
// placements.
void Painter::anim(Arguments& args, const Pen& pen) {
    if (!_picture.emitted) args.fail("only a 'pic' can hold animations");
    Placement placement{.line = args.statement().line, .element = args.word("an element's name")};
    const Point point = pen.onImage(args.point());
    placement.mirror = pen.direction < 0;
    // A reflected sprite is stored one column further right. The `mirror` word below flips the
    // picture without moving this x.
    placement.x = point.x + (placement.mirror ? 1 : 0);
    placement.y = point.y;
    // Options come in any order and a lone "-" is skipped. Any other word ends in `finish`, which
    // must throw, or the loop would never advance.
    while (!args.done()) {
        if (args.take("ftime"))
            placement.ftime = args.seconds();
        else if (args.take("start"))
            placement.start = args.number("a frame", 1);
        else if (args.take("front"))
            placement.front = true;
        else if (args.take("additive"))
            placement.additive = true;
        else if (args.take("mirror"))
            placement.mirror = !placement.mirror;
        else if (args.take("cycle"))
            placement.cycle = args.seconds();
        else if (args.take("delay"))
            placement.delay = std::pair{args.seconds(), args.seconds()};
        else if (!args.take("-"))
            args.finish();
    }
    if (placement.delay && placement.delay->first > placement.delay->second) args.fail("the shorter delay comes first");
    _placements.push_back(std::move(placement));
}

} // namespace zorvel::bake
