#pragma once

#include <memory>

namespace zorvel {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto release>
using Handle = std::unique_ptr<T, ReleaseWith<release>>;

} // namespace zorvel
