#pragma once

#include "bake/art/Arguments.h"
#include "bake/art/Pen.h"

namespace zorvel::bake {

class ArtLibrary;

/// A looping sprite placed on a picture; `y` is the row of its bottom pixels.
struct Placement {
    int line = 0;
    std::string element;
    int x = 0, y = 0;
    std::optional<float> ftime;
    std::optional<int> start;
    bool front = false, additive = false, mirror = false;
    std::optional<float> cycle;
    std::optional<std::pair<float, float>> delay;
};

/// A picture once drawn.
struct Drawing {
    std::vector<Image> frames;
    std::vector<Placement> placements;
};

/// Carries out a picture's statements.
class Painter {
public:
    /// Throws `SourceError`.
    static Drawing draw(ArtLibrary& library, const Picture& picture);
    /// Whether a statement can begin with this word.
    static bool knows(std::string_view word);

private:
    using Command = void (Painter::*)(Arguments&, const Pen&);

    Painter(ArtLibrary& library, const Picture& picture) : _library(library), _picture(picture) {}

    static Command command(std::string_view name);
    void run(Arguments args, const Pen& pen);

    // Prefixes, which run the rest of their statement.
    void onFrames(std::string_view list, Arguments& args, const Pen& pen);
    void at(Arguments& args, const Pen& pen);
    void repeat(Arguments& args, const Pen& pen);
    void sym(Arguments& args, const Pen& pen);
    void clip(Arguments& args, const Pen& pen);
    void over(Arguments& args, const Pen& pen);
    void on(Arguments& args, const Pen& pen);
    void under(Arguments& args, const Pen& pen);
    void runMasked(Arguments& args, Pen pen, auto admits);

    void key(Arguments& args, const Pen& pen);
    void grid(Arguments& args, const Pen& pen);
    void stamp(Arguments& args, const Pen& pen);
    void tile(Arguments& args, const Pen& pen);
    void text(Arguments& args, const Pen& pen);
    void anim(Arguments& args, const Pen& pen);

    Stencil stencilOf(const std::string& name, Arguments& args);
    void place(Stencil stencil, const std::vector<Point>& points, Arguments& args, Pen pen);

    ArtLibrary& _library;
    const Picture& _picture;
    Key _key = defaultKey();
    Image _image;
    std::vector<Placement> _placements;
};

} // namespace zorvel::bake
