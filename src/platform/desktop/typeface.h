// The game's letters, in its two weights and at any size.
#pragma once

#include <array>
#include <filesystem>

#include <SDL_ttf.h>

#include "platform/core/front_end.h"
#include "platform/desktop/sdl.h"

namespace Desktop {

class Typeface {
public:
    struct Rendering {
        Surface surface;  // white on clear; empty for a text that has no width
        int capsMiddle;   // from its top
    };

    static std::filesystem::path File(Platform::FontWeight weight);

    Typeface();

    int Width(const std::string& text, Platform::Font font);
    Rendering Render(const std::string& text, Platform::Font font);

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
    };

    struct Face {
        Owned<TTF_Font, TTF_CloseFont> font;
        int pixelSize;
    };

    TTF_Font* Select(Platform::Font font);

    Library _library;
    std::array<Face, 2> _faces;
};

}  // namespace Desktop
