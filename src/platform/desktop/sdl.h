// SDL's objects under ownership, and its failures as exceptions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace Desktop {

// The release function is part of the type, so the deleter holds no state. unique_ptr skips it for
// a null pointer.
template <auto kRelease>
struct Releaser {
    void operator()(auto* object) const { kRelease(object); }
};

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void Fail(const std::string& attempt) {
    throw std::runtime_error("Can not " + attempt + ": " + SDL_GetError());
}

// Hands the pointer back, so a creating call can be wrapped straight into an Owned; null throws
// before anything owns it.
template <class T>
T* Checked(T* result, const std::string& attempt) {
    if (!result) Fail(attempt);
    return result;
}

}  // namespace Desktop
