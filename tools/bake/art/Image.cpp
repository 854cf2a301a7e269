/*
 * Holds the pixel arithmetic and PNG access for pictures. Pixels stay as straight-alpha RGBA, so
 * reading copies the decoded bytes directly into the cells and writing hands the cells over
 * unconverted.
 */
#include "bake/art/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "bake/SourceError.h"

namespace zorvel::bake {

// Areas that do not meet give a size of 0, never a negative one.
Area Area::within(Area other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + w, other.x + other.w), bottom = std::min(y + h, other.y + other.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Weights are scaled by 255 to stay in integers. With alpha 128 over an opaque pixel they are
// 32640 and 32385, so 200 over 100 becomes 150. The early return for alpha 0 also keeps `total`
// from being 0.
Rgba blend(Rgba top, Rgba bottom) {
    if (top.a == 0) return bottom;
    if (top.a == 255) return top;
    const int front = top.a * 255, back = bottom.a * (255 - top.a), total = front + back;
    const auto mix = [&](int a, int b) { return std::uint8_t((a * front + b * back + total / 2) / total); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), std::uint8_t((total + 127) / 255)};
}

// Clipping to the target first lets `corner` be negative or `top` overhang.
void overlay(Image& target, const Image& top, Point corner) {
    Area{corner.x, corner.y, top.w, top.h}.within(target.area()).each([&](int x, int y) {
        target.at(x, y) = blend(top.at(x - corner.x, y - corner.y), target.at(x, y));
    });
}

Image readPng(const std::filesystem::path& file) {
    int w = 0, h = 0;
    stbi_uc* bytes = stbi_load(file.c_str(), &w, &h, nullptr, 4);
    if (!bytes) throw SourceError(file, 1, "cannot be read as a PNG");
    Image image(w, h);
    std::memcpy(static_cast<void*>(image.cells.data()), bytes, image.cells.size() * sizeof(Rgba));
    stbi_image_free(bytes);
    return image;
}

void writePng(const std::filesystem::path& file, const Image& image) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    stbi_write_force_png_filter = 0; // Flat colours pack smaller unfiltered, and several times faster.
    if (!stbi_write_png(file.c_str(), image.w, image.h, 4, image.cells.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace zorvel::bake
