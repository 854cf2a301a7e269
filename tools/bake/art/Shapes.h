#pragma once

#include "bake/art/Arguments.h"
#include "bake/art/Pen.h"

namespace zorvel::bake {

/// A drawing command that needs nothing but its arguments and a pen.
using ShapeCommand = void (*)(Arguments&, const Pen&);

/// The command of that name, or nullptr.
ShapeCommand shapeCommand(std::string_view name);

/// The colour changes of words like "red2=gold3" and "red=blue", all made at once.
class Recoloring {
public:
    void read(Arguments& args);
    Ink appliedTo(Ink ink) const;

private:
    std::vector<std::pair<Rgba, Rgba>> _changes;
};

} // namespace zorvel::bake
