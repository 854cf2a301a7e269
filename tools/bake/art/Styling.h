#pragma once

#include "bake/art/Arguments.h"
#include "bake/art/Pen.h"

namespace zorvel::bake {

struct StyledStencil {
    Stencil stencil;
    Point offset; ///< from the position given to the stencil's top left corner
};

/// Applies the options that end a stamp, grid, tile or text, in the order written.
StyledStencil styled(Stencil stencil, Arguments& args);

} // namespace zorvel::bake
