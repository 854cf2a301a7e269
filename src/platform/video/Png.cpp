/*
 * Converts between PNG data and an Image, using stb for the format itself. Reading goes from file
 * to bytes to decodePng, which checks signature, length and dimensions before it decodes any
 * pixels. Writing drops the alpha channel and streams the result to a file.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "platform/Handle.h"
#include "platform/Renderer.h"

namespace zorvel {

namespace {

// stb_image reads other formats as well; this prefix restricts it to PNG.
constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr int MAX_SIDE = 4096;

} // namespace

std::optional<Image> decodePng(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = int(bytes.size());

    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory is taken for its
    // pixels. At most 4096 * 4096 = 16,777,216 pixels remain, which keeps width * height within an
    // int.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
    if (width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;

    // STBI_rgb_alpha asks for four channels whatever the file has, which is what lets the result
    // be read as Rgba.
    const Handle<stbi_uc, stbi_image_free> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, STBI_rgb_alpha));
    if (!decoded) return std::nullopt;
    const auto* pixels = reinterpret_cast<const Rgba*>(decoded.get());
    return Image{width, height, {pixels, pixels + width * height}};
}

std::optional<Image> readPng(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened leaves `bytes` empty, and decodePng then finds no signature and
    // gives none.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return decodePng(bytes.view());
}

bool writePng(const Image& image, const std::filesystem::path& file) {
    // stb reads width * height pixels from the buffer, so `pixels` must hold that many.
    if (image.pixels.empty()) return false;
    std::vector<std::uint8_t> rgb(image.pixels.size() * STBI_rgb);
    auto next = rgb.begin();
    for (const Rgba pixel : image.pixels) {
        *next++ = pixel.r;
        *next++ = pixel.g;
        *next++ = pixel.b;
    }

    // stb's own file writer takes a full disk for success.
    std::ofstream out(file, std::ios::binary);
    const auto append = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(append, &out, image.width, image.height, STBI_rgb, rgb.data(), 0);
    // Closing flushes what is still buffered, so it has to come before good() for a late write
    // error to show.
    out.close();
    return encoded && out.good();
}

} // namespace zorvel
