/*
 * Bakes the art folder into packed sheets with frame tables, a font description, an icon and rows
 * of C++ initialisers for animations. `bakeArt` has the library draw and check everything,
 * collects rows and images, and only then writes. The library keeps owning the images; the maps
 * here hold pointers into it. `writeAtlas` stores equal images once and lets `pack` place them.
 */
#include "bake/art/Atlases.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/SourceError.h"
#include "bake/art/ArtLibrary.h"

namespace zorvel::bake {
namespace {

namespace fs = std::filesystem;

constexpr int LARGEST_SIDE = 4096;
/// Each frame's edge is repeated this far outwards, so that a scaled sprite never samples its neighbour.
constexpr int EXTRUSION = 1;
/// The element that is also written alone, enlarged to the 256 pixels that a desktop asks for.
constexpr const char* ICON = "app_icon";
constexpr int ICON_SCALE = 8;

using NamedImages = std::map<std::string, const Image*>;

void writeIfChanged(const fs::path& file, const std::string& text) {
    std::ostringstream old;
    old << std::ifstream(file).rdbuf();
    // A missing file reads as empty text, so without the test for existence an empty `text` would
    // never create its file.
    if (fs::exists(file) && old.str() == text) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Flushing inside the condition brings a failed write to light before the stream is tested.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

/// Gives the rectangles their places on the narrowest sheet that is no higher than wide, and returns that sheet.
Image pack(std::vector<stbrp_rect>& rects, const std::string& atlas) {
    long long area = 0;
    for (const auto& rect : rects) area += rect.w * rect.h;
    for (int side = 64; side <= LARGEST_SIDE; side *= 2) {
        // The area is a cheap lower bound: 5000 pixels cannot fit 64 by 64, so packing starts at
        // 128.
        if (side * side < area) continue;
        stbrp_context context;
        // The context points into this vector, which has to live until the packing is done.
        std::vector<stbrp_node> nodes(side);
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) continue;
        int w = 1, h = 1;
        for (const auto& rect : rects) w = std::max(w, rect.x + rect.w), h = std::max(h, rect.y + rect.h);
        return {w, h};
    }
    throw std::runtime_error(fmt::format("{} does not fit {} pixels square", atlas, LARGEST_SIDE));
}

void writeAtlas(const fs::path& stem, const NamedImages& elements) {
    // The width is part of the key because a 2 by 8 and a 4 by 4 image can hold the same bytes.
    std::map<std::pair<int, std::string_view>, std::size_t> slotByLook;
    std::map<std::string, std::size_t> slotByName;
    std::vector<const Image*> images;
    std::vector<stbrp_rect> rects;
    for (const auto& [name, image] : elements) {
        const std::string_view bytes(reinterpret_cast<const char*>(image->cells.data()),
                                     image->cells.size() * sizeof(Rgba));
        const auto [slot, isNew] = slotByLook.try_emplace({image->w, bytes}, images.size());
        slotByName[name] = slot->second;
        if (!isNew) continue;
        images.push_back(image);
        rects.push_back({.w = stbrp_coord(image->w + 2 * EXTRUSION), .h = stbrp_coord(image->h + 2 * EXTRUSION)});
    }

    // Packing fills in x and y but keeps the order of `rects`, so a slot still means the same
    // image in both vectors.
    Image sheet = pack(rects, stem.string());
    for (std::size_t slot = 0; slot < images.size(); ++slot) {
        const Image& image = *images[slot];
        const stbrp_rect& rect = rects[slot];
        // Covers the frame and its border. For an image 16 wide, x runs from 0 to 17, and the
        // clamp turns that into columns 0, 0, 1 and so on to 15, 15.
        Area{0, 0, rect.w, rect.h}.each([&](int x, int y) {
            sheet.at(rect.x + x, rect.y + y) =
                image.at(std::clamp(x - EXTRUSION, 0, image.w - 1), std::clamp(y - EXTRUSION, 0, image.h - 1));
        });
    }
    std::string frames;
    for (const auto& [name, slot] : slotByName)
        frames +=
            fmt::format("{}\n\"{}\":{{\"frame\":{{\"x\":{},\"y\":{},\"w\":{},\"h\":{}}}}}", frames.empty() ? "" : ",",
                        name, rects[slot].x + EXTRUSION, rects[slot].y + EXTRUSION, images[slot]->w, images[slot]->h);
    writePng(stem.string() + ".png", sheet);
    writeIfChanged(stem.string() + ".json", "{\"frames\":{" + frames + "\n}}\n");
}

std::string floatLiteral(float value) {
    const std::string digits = fmt::format("{}", value);
    // 2 becomes "2.0f", as "2f" is no C++ literal; 0.5 becomes "0.5f".
    return digits + (digits.find_first_of(".e") == digits.npos ? ".0f" : "f");
}

// C++ wants designated initialisers in the order of their declaration, so the fields cannot be
// appended in just any order.
std::string rowOf(const Picture& picture, const Placement& anim) {
    std::string row =
        fmt::format(R"({{"{}", {{.element = "{}", .x = {}, .y = {})", picture.name, anim.element, anim.x, anim.y);
    if (anim.ftime) row += ", .ftime = " + floatLiteral(*anim.ftime);
    if (anim.start) row += fmt::format(", .startframe = {}", *anim.start);
    if (anim.front) row += ", .frontlayer = true";
    if (anim.additive) row += ", .additive = true";
    if (anim.cycle) row += ", .cyclecolor = " + floatLiteral(*anim.cycle);
    if (anim.mirror) row += ", .xscale = -1.0f";
    if (anim.delay)
        row +=
            fmt::format(", .loopdelay = {{{}, {}}}", floatLiteral(anim.delay->first), floatLiteral(anim.delay->second));
    // This text does not pass through fmt, so both braces are real and close the two opened at the
    // start.
    return row + "}},\n";
}

std::string placementRows(ArtLibrary& library) {
    // The map sorts the rows by name and reveals two pictures of one name that both hold
    // animations; namesakes without any are no conflict.
    std::map<std::string, std::string> rowsByPicture;
    for (const auto& picture : library.pictures()) {
        std::string rows;
        for (const auto& placement : library.drawing(picture).placements) rows += rowOf(picture, placement);
        if (!rows.empty() && !rowsByPicture.try_emplace(picture.name, rows).second)
            throw SourceError(picture.file, picture.line, "another picture of this name also holds animations");
    }
    std::string all;
    for (const auto& [name, rows] : rowsByPicture) all += rows;
    return all;
}

} // namespace

void bakeArt(const fs::path& sources, const fs::path& assets, const fs::path& placements) {
    ArtLibrary library(sources);
    std::vector<const Picture*> pictures;
    std::vector<std::string> mistakes;
    for (const auto& picture : library.pictures()) pictures.push_back(&picture);
    for (const auto& problem : library.problems()) mistakes.push_back(problem.text);
    library.requireSound(pictures, mistakes);
    // This can still throw over doubled names, so it comes before any writing.
    const std::string rows = placementRows(library);

    const std::string fontName(Font::NAME);
    std::map<std::string, NamedImages> atlases;
    // The font goes in first, so `try_emplace` below catches a game element with its name. It also
    // means that the game's sheet is written even without other elements.
    atlases[ArtLibrary::GAME_ATLAS][fontName] = &library.font().image();
    for (const auto& [atlas, elements] : library.atlases())
        for (const auto& [name, element] : elements)
            if (!atlases[atlas].try_emplace(name, &library.image(element)).second)
                throw SourceError(element.picture->file, element.picture->line, "that name belongs to the font");

    const fs::path folder = assets / "Atlases";
    for (const auto& [atlas, elements] : atlases) writeAtlas(folder / atlas, elements);
    writeIfChanged(folder / (fontName + ".json"), library.font().description());
    if (const NamedImages& game = atlases[ArtLibrary::GAME_ATLAS]; game.contains(ICON))
        writePng(assets / "icon.png", game.at(ICON)->scaled(ICON_SCALE));
    writeIfChanged(placements, rows);
}

} // namespace zorvel::bake
