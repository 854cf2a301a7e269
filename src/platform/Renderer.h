#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zorvel {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels in rows from the top, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// None when the bytes are no PNG, or one of unreasonable size.
std::optional<Image> decodePng(std::string_view bytes);
/// None as well when the file cannot be read.
std::optional<Image> readPng(const std::filesystem::path& file);
/// Writes a 24-bit PNG; false when the file cannot be written.
[[nodiscard]] bool writePng(const Image& image, const std::filesystem::path& file);

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A position in screen pixels from the top left corner, and a texture position in 0..1 from the top left corner.
struct Vertex {
    float x, y;
    Rgba color;
    float u, v;
};

/// Corners in the order top left, top right, bottom right, bottom left.
struct Quad {
    Vertex corners[4];
};

enum class Blend { Normal, Additive };

/// A picture that the renderer can draw from. It must not outlive the host.
class Texture {
public:
    virtual ~Texture() = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> createTexture(const Image& image) = 0;
    virtual void clear(Rgba color) = 0;
    /// One draw call, with nearest sampling.
    virtual void draw(const Texture& texture, Blend blend, std::span<const Quad> quads) = 0;
    /// What has been drawn since `clear`, at the screen's size.
    virtual Image capture() = 0;
};

} // namespace zorvel
