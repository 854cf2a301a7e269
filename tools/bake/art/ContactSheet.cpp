/*
 * Draws a labelled, enlarged sheet of chosen pictures with their animations in place. `choose`
 * finds the pictures and throws if they have mistakes, `cellsOf` renders a cell for each step
 * through `sceneOf`, and `layOut` sets the cells' corners. `contactSheet` repeats the layout at
 * smaller scales until the sheet is small enough, then enlarges and pastes the images.
 */
#include "bake/art/ContactSheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>

#include "bake/art/ArtLibrary.h"

namespace zorvel::bake {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 1400, MOST_PIXELS = 1'150'000, LARGEST_SCALE = 10, SMALLEST_SCALE = 2;
constexpr int GAP = 8, LABEL_SCALE = 2, LABEL_HEIGHT = 14, CHEQUER = 4;
constexpr Rgba PAPER{0x22, 0x20, 0x2e, 255}, CHEQUERS[] = {{0x55, 0x5a, 0x6e, 255}, {0x5e, 0x63, 0x78, 255}};
/// Stand-ins for the hues that a colour cycle passes through.
constexpr Rgba CYCLE[] = {{255, 0, 255}, {0, 255, 255}, {255, 255, 0}};
constexpr int FEET_ABOVE_BOTTOM = 2;

// `image` is unscaled while `label` is already enlarged. `corner` is the label's; the image goes
// `LABEL_HEIGHT` below it.
struct Cell {
    Image image, label;
    Point corner;
};

bool isWithin(const fs::path& file, const fs::path& wanted) {
    return fs::exists(wanted) && !fs::relative(file, wanted).string().starts_with("..");
}

std::vector<const Picture*> choose(ArtLibrary& library, const SheetOptions& options) {
    std::vector<const Picture*> chosen;
    std::vector<std::string> mistakes;
    bool unmatched = false;
    for (const auto& wanted : options.wanted) {
        const bool isPath = wanted.ends_with(".art") || wanted.ends_with(".png") || wanted.ends_with('/') ||
                            wanted.starts_with("assets/");
        const fs::path path = fs::exists(wanted) ? fs::path(wanted) : options.sources / wanted;
        std::map<fs::path, bool> fileWanted;
        const std::size_t before = chosen.size();
        for (const auto& picture : library.pictures()) {
            const auto [file, isNew] = fileWanted.try_emplace(picture.file);
            if (isNew) file->second = isPath && isWithin(picture.file, path);
            const bool shown = picture.emitted || picture.atlas.empty() || options.pieces;
            // Pictures that are not shown by default answer only to their exact name, so a pattern
            // such as "*" passes over them.
            if (shown ? file->second || fnmatch(wanted.c_str(), picture.name.c_str(), 0) == 0 : picture.name == wanted)
                chosen.push_back(&picture);
        }
        if (chosen.size() > before) continue;
        mistakes.push_back("no picture matches '" + wanted + "'");
        unmatched = true;
    }
    // When a wish matched nothing, its picture may sit in a file that could not be read, so all
    // problems are told. Otherwise only those near the chosen pictures or wanted paths count.
    for (const auto& problem : library.problems())
        if (unmatched || std::ranges::count(chosen, problem.file, &Picture::file) ||
            std::ranges::any_of(options.wanted, [&](const auto& wanted) { return isWithin(problem.file, wanted); }))
            mistakes.push_back(problem.text);
    library.requireSound(chosen, mistakes);
    return chosen;
}

void drawAnimation(Image& scene, Image sprite, const Placement& placement, int step) {
    if (placement.mirror) sprite = sprite.flipped();
    // `y` is the sprite's lowest row: with y 20 and height 8 it covers rows 13 to 20. A mirrored
    // sprite lies left of `x`, so x 30 and width 10 cover columns 20 to 29.
    const Point corner{placement.x - (placement.mirror ? sprite.w : 0), placement.y + 1 - sprite.h};
    const Rgba tint = placement.cycle ? CYCLE[step % std::size(CYCLE)] : Rgba{255, 255, 255};
    Area{corner.x, corner.y, sprite.w, sprite.h}.within(scene.area()).each([&](int x, int y) {
        Rgba top = sprite.at(x - corner.x, y - corner.y);
        Rgba& pixel = scene.at(x, y);
        for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b}) {
            top.*channel = std::uint8_t(top.*channel * tint.*channel / 255);
            // Adds light in proportion to alpha: 100 at alpha 128 over 200 gives 200 + 50. The cap
            // keeps larger sums from wrapping round.
            if (placement.additive)
                pixel.*channel = std::uint8_t(std::min(255, pixel.*channel + top.*channel * top.a / 255));
        }
        if (!placement.additive) pixel = blend(top, pixel);
    });
}

/// The picture as the game shows it after `step` frame steps.
Image sceneOf(ArtLibrary& library, const Picture& picture, int step, const SheetOptions& options) {
    const auto& [frames, placements] = library.drawing(picture);
    const Image& background = frames[step % frames.size()];
    const auto back = inkNamed(options.back);
    if (!back && !options.back.empty()) throw std::runtime_error("'" + options.back + "' is not a colour");
    // Pixel (5, 2) lies in square (1, 0), whose odd sum picks the second shade. A translucent back
    // colour lets the squares show through.
    Image scene = Image::generate(background.w, background.h, [&](int x, int y) {
        return blend(back.value_or(Ink{}).color, CHEQUERS[(x / CHEQUER + y / CHEQUER) % 2]);
    });
    overlay(scene, background, {});

    const auto drawLayer = [&](bool front) {
        for (const auto& placement : placements) {
            if (placement.front != front) continue;
            const auto series = library.animation(placement, picture);
            // From start 3 in a series of 4, step 2 gives index (3 - 1 + 2) % 4 = 0, so each
            // series loops at its own length.
            drawAnimation(scene, library.image(series[(placement.start.value_or(1) - 1 + step) % series.size()]),
                          placement, step);
        }
    };
    drawLayer(false);
    if (const Picture* crowd = library.stampable("passers_by", picture); crowd && options.people) {
        const Image& people = library.drawing(*crowd).frames[0];
        // In a scene 40 high, people 12 high start at row 26 and leave the 2 lowest rows free.
        // Narrower scenes go without them.
        if (scene.w >= people.w) overlay(scene, people, {0, scene.h - FEET_ABOVE_BOTTOM - people.h});
    }
    drawLayer(true);
    const auto& crop = options.crop;
    return crop.empty() ? scene : scene.cropped(Area{crop[0], crop[1], crop[2], crop[3]}.within(scene.area()));
}

std::vector<Cell> cellsOf(ArtLibrary& library, const SheetOptions& options) {
    std::vector<Cell> cells;
    for (const Picture* picture : choose(library, options)) {
        const auto& [frames, placements] = library.drawing(*picture);
        std::size_t steps = options.frame ? 1 : frames.size();
        // A strip runs until the longest animation has shown all its frames; shorter ones loop
        // meanwhile.
        if (options.strip)
            for (const auto& placement : placements)
                steps = std::max(steps, library.animation(placement, *picture).size());
        std::string label = fmt::format("{} {}x{}", picture->name, frames[0].w, frames[0].h);
        if (!placements.empty()) label += fmt::format(", {} anims", placements.size());
        // `options.frame` counts from 1, so 3 starts at step 2; 0 means none was chosen.
        for (int step = 0; step < int(steps); ++step)
            cells.push_back({sceneOf(library, *picture, std::max(0, options.frame - 1) + step, options),
                             library.font().write(step ? std::to_string(step + 1) : label).scaled(LABEL_SCALE)});
    }
    return cells;
}

/// Sets the cells' corners, row by row, and returns the sheet's size.
Point layOut(std::vector<Cell>& cells, int scale, int columns) {
    Point size, next{GAP, GAP};
    int inRow = 0;
    for (auto& cell : cells) {
        const int width = std::max(cell.image.w * scale, cell.label.w) + GAP;
        // The first cell of a row stays there however wide it is. A given column count replaces
        // the width limit.
        if (inRow > 0 && (columns ? inRow == columns : next.x + width > WIDTH)) {
            // `size.y` already lies below the tallest cell so far and its gap, so the next row
            // starts there.
            next = {GAP, size.y};
            inRow = 0;
        }
        cell.corner = next;
        next.x += width;
        ++inRow;
        size = {std::max(size.x, next.x), std::max(size.y, next.y + LABEL_HEIGHT + cell.image.h * scale + GAP)};
    }
    return size;
}

} // namespace

Image contactSheet(const SheetOptions& options) {
    ArtLibrary library(options.sources);
    std::vector<Cell> cells = cellsOf(library, options);
    int scale = options.scale ? options.scale : LARGEST_SCALE;
    Point size = layOut(cells, scale, options.columns);
    // A sheet of 900 by 1300 is within `WIDTH` both ways but has 1,170,000 pixels, so the scale
    // still goes down. At the smallest scale the sheet is taken whatever its size.
    while (!options.scale && scale > SMALLEST_SCALE &&
           (std::max(size.x, size.y) > WIDTH || size.x * size.y > MOST_PIXELS))
        size = layOut(cells, --scale, options.columns);

    Image sheet = Image::generate(size.x, size.y, [](int, int) { return PAPER; });
    // The corners come from the last layout, so the images must be enlarged by that same `scale`.
    for (const auto& cell : cells) {
        overlay(sheet, cell.label, cell.corner);
        overlay(sheet, cell.image.scaled(scale), {cell.corner.x, cell.corner.y + LABEL_HEIGHT});
    }
    return sheet;
}

} // namespace zorvel::bake
