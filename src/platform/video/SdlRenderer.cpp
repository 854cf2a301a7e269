/*
 * Implements the renderer on SDL, creating the device and each texture at first use. With a
 * window, drawing goes to a canvas texture that present() scales into the window; without one, a
 * software renderer draws on a surface in memory. draw() uploads the texture if needed, sets its
 * blend mode, and then sends the quads either as indexed triangles or, on a software device, one
 * by one through drawSoftwareQuad. Between calls the canvas stays the render target of a windowed
 * device, and both draw() and capture() rely on that.
 */
#include "platform/video/SdlRenderer.h"

#include <stdexcept>
#include <string>

#include "platform/video/Letterbox.h"
#include "platform/video/SoftwareQuad.h"

namespace zorvel {

namespace {

constexpr int CORNERS = 4;
// Splits a quad along the diagonal from corner 0 to corner 2.
constexpr int TRIANGLE_CORNERS[] = {0, 1, 2, 0, 2, 3};

static_assert(sizeof(Quad) == CORNERS * sizeof(Vertex) && sizeof(Rgba) == sizeof(SDL_Color),
              "quads are handed to SDL as they lie in memory");

// Passes a new SDL object through, or throws with SDL's own message when it is null.
template <class T>
T* require(T* made) {
    if (!made) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    return made;
}

// Asks the device itself, because SDL may give a window a software renderer too.
bool isSoftware(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

class SdlTexture final : public Texture {
public:
    explicit SdlTexture(const Image& image) : _waiting(image) {}

    // The upload happens once, and later calls return the same texture whatever device they pass.
    // The members are mutable because draw() receives its texture as const.
    SDL_Texture* uploadedTo(SDL_Renderer* device) const {
        if (!_uploaded) {
            // Moving the picture into a local frees its pixels as soon as the upload is over.
            const Image image = std::move(_waiting);
            _uploaded.reset(require(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                      image.width, image.height)));
            SDL_UpdateTexture(_uploaded.get(), nullptr, image.pixels.data(), image.width * int(sizeof(Rgba)));
            SDL_SetTextureScaleMode(_uploaded.get(), SDL_ScaleModeNearest);
        }
        return _uploaded.get();
    }

private:
    mutable Image _waiting;
    mutable Handle<SDL_Texture, SDL_DestroyTexture> _uploaded;
};

} // namespace

// Everything that needs SDL's renderer goes through here, so the first call builds it. The handles
// are destroyed in reverse order of declaration: canvas, then device, then the surface the device
// draws on.
SDL_Renderer* SdlRenderer::device() {
    if (_device) return _device.get();
    if (_window) {
        _device.reset(require(SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE)));
        _canvas.reset(require(SDL_CreateTexture(_device.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                                _size.width, _size.height)));
        SDL_SetTextureScaleMode(_canvas.get(), SDL_ScaleModeNearest);
        SDL_SetRenderTarget(_device.get(), _canvas.get());
    } else {
        _memory.reset(
            require(SDL_CreateRGBSurfaceWithFormat(0, _size.width, _size.height, 32, SDL_PIXELFORMAT_BGR888)));
        _device.reset(require(SDL_CreateSoftwareRenderer(_memory.get())));
    }
    return _device.get();
}

std::unique_ptr<Texture> SdlRenderer::createTexture(const Image& image) {
    return std::make_unique<SdlTexture>(image);
}

void SdlRenderer::clear(Rgba color) {
    SDL_SetRenderDrawColor(device(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device());
}

void SdlRenderer::draw(const Texture& texture, Blend blend, std::span<const Quad> quads) {
    // drawGeometry takes the front quad, so an empty run must stop here. It also uploads nothing.
    if (quads.empty()) return;
    // The cast is unchecked: the texture must come from createTexture of this class.
    SDL_Texture* picture = static_cast<const SdlTexture&>(texture).uploadedTo(device());
    // The mode stays with the texture, so it is set anew for each run.
    SDL_SetTextureBlendMode(picture, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (isSoftware(device())) {
        for (const Quad& quad : quads) drawSoftwareQuad(device(), picture, quad);
    } else {
        drawGeometry(picture, quads);
    }
}

void SdlRenderer::drawGeometry(SDL_Texture* picture, std::span<const Quad> quads) {
    // The index list only grows, and a shorter run uses its beginning. With one quad already
    // listed, a run of two appends 4, 5, 6, 4, 6, 7.
    for (std::size_t quad = _indices.size() / std::size(TRIANGLE_CORNERS); quad < quads.size(); ++quad) {
        for (const int corner : TRIANGLE_CORNERS) _indices.push_back(int(quad) * CORNERS + corner);
    }
    const Vertex& first = quads.front().corners[0];
    constexpr int STRIDE = sizeof(Vertex);
    // Position, colour and texture coordinates lie interleaved in each Vertex, so all three
    // pointers start in the first corner and advance by a whole Vertex.
    SDL_RenderGeometryRaw(device(), picture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color), STRIDE,
                          &first.u, STRIDE, int(quads.size()) * CORNERS, _indices.data(),
                          int(quads.size() * std::size(TRIANGLE_CORNERS)), sizeof(int));
}

Image SdlRenderer::capture() {
    Image image{_size.width, _size.height, std::vector<Rgba>(std::size_t(_size.width) * _size.height)};
    SDL_RenderReadPixels(device(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * int(sizeof(Rgba)));
    return image;
}

void SdlRenderer::present() {
    // A null target means the window. The size is then asked in output pixels: a 320x240 screen in
    // a 1000x600 output scales by 2.5 to 800x600, with bars 100 wide at left and right.
    SDL_SetRenderTarget(device(), nullptr);
    PixelSize output;
    SDL_GetRendererOutputSize(device(), &output.width, &output.height);
    const Letterbox box(_size, output);
    const SDL_Rect area{box.left, box.top, box.width, box.height};

    // Clears the whole window, so the bars keep nothing from earlier frames.
    clear({});
    SDL_RenderCopy(device(), _canvas.get(), nullptr, &area);
    SDL_RenderPresent(device());
    // Without this the next frame would be drawn straight into the window and capture() would read
    // from there.
    SDL_SetRenderTarget(device(), _canvas.get());
}

} // namespace zorvel
