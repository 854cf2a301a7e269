#pragma once

#include <string>

#include "bake/art/Image.h"

namespace zorvel::bake {

struct SheetOptions {
    std::filesystem::path sources = "assets/art";
    std::vector<std::string> wanted; ///< names, globs, source files or folders
    int scale = 0;                   ///< 0: the largest that fits a screen
    int columns = 0;                 ///< 0: as many as fit
    int frame = 0;                   ///< counted from 1; 0: every frame of a sprite, the first of a scene
    bool strip = false;              ///< every frame of a scene too
    bool people = false;
    bool pieces = false;   ///< a file's pieces as well as its pictures
    std::vector<int> crop; ///< x, y, width and height, or nothing
    std::string back;      ///< the colour behind the pictures; empty for a chequer
};

/// The wanted pictures, enlarged and labelled, with their animations in place. Throws their mistakes, a line each.
Image contactSheet(const SheetOptions& options);

} // namespace zorvel::bake
