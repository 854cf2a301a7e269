#pragma once

#include <SDL_render.h>

#include <vector>

#include "platform/Handle.h"
#include "platform/Renderer.h"

namespace zorvel {

/// Draws on a canvas of the screen's size. Nothing is set up or uploaded before it is first drawn with, so a run that
/// never looks at its picture does not pay for one.
class SdlRenderer final : public Renderer {
public:
    /// Without a window it draws in memory and needs no display.
    explicit SdlRenderer(PixelSize size, SDL_Window* window = nullptr) : _size(size), _window(window) {}

    std::unique_ptr<Texture> createTexture(const Image& image) override;
    void clear(Rgba color) override;
    void draw(const Texture& texture, Blend blend, std::span<const Quad> quads) override;
    Image capture() override;

    /// Shows the canvas in the window, letterboxed.
    void present();

private:
    SDL_Renderer* device();
    void drawGeometry(SDL_Texture* picture, std::span<const Quad> quads);

    PixelSize _size;
    SDL_Window* _window;
    Handle<SDL_Surface, SDL_FreeSurface> _memory;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _device;
    Handle<SDL_Texture, SDL_DestroyTexture> _canvas;
    /// Two triangles for each quad of the longest run so far.
    std::vector<int> _indices;
};

} // namespace zorvel
