/*
 * Sets up a hidden window with a software renderer, a plain background and a pile of card
 * textures, then draws them frame by frame. The constructor does all loading and placing, so a
 * step only copies, blends and presents. Each card keeps two fixed corners, and the frame counter
 * alone decides where between them it is drawn. Surfaces live only until their pixels are in
 * textures, which the destructor frees.
 */
#include "bare_blit.h"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include <SDL_image.h>

namespace Bench {
namespace {

constexpr int kFramesThere = 60;  // a second at the display's rate

// Passes a good pointer straight through, so creation calls can be wrapped in place; a null one
// becomes an exception carrying SDL's latest error text.
template <class T>
T* Checked(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string("The bare program can not make ") + what + ": " + SDL_GetError());
    return made;
}

}  // namespace

BareBlit::BareBlit(glm::ivec2 windowSize, glm::ivec2 cardSize, int cards, const std::filesystem::path& assets) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    _window = Checked(SDL_CreateWindow("Bare", 0, 0, windowSize.x, windowSize.y, SDL_WINDOW_HIDDEN), "a window");
    _renderer = Checked(SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE), "a renderer");

    SDL_Surface* felt = Checked(
        SDL_CreateRGBSurfaceWithFormat(0, windowSize.x, windowSize.y, 32, SDL_PIXELFORMAT_ARGB8888), "a background");
    SDL_FillRect(felt, nullptr, SDL_MapRGB(felt->format, 0x1a, 0x6b, 0x4a));
    _background = Checked(SDL_CreateTextureFromSurface(_renderer, felt), "a background texture");
    SDL_SetTextureBlendMode(_background, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(felt);

    const std::string front = (assets / "art/cards/fronts/shared/front.svg").string();
    SDL_RWops* file = Checked(SDL_RWFromFile(front.c_str(), "rb"), "a card's file");
    SDL_Surface* drawn = Checked(IMG_LoadSizedSVG_RW(file, cardSize.x, cardSize.y), "a card");
    SDL_RWclose(file);
    SDL_Surface* face = Checked(SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0), "a card's pixels");
    SDL_FreeSurface(drawn);
    _cardSize = {face->w, face->h};  // the drawing keeps its proportions, and a card is never stretched

    // A fixed seed gives the same paths on every run, so timings compare like with like.
    std::mt19937 random(104);
    const auto anywhere = [&] {
        // Corners stay within window minus card: a 100 wide card in a 1280 wide window starts at 0
        // to 1180, never cut off.
        const glm::vec2 room = windowSize - _cardSize;
        return glm::vec2(std::uniform_real_distribution<float>(0, room.x)(random),
                         std::uniform_real_distribution<float>(0, room.y)(random));
    };
    for (int i = 0; i < cards; ++i) {
        SDL_Texture* texture = Checked(SDL_CreateTextureFromSurface(_renderer, face), "a card's texture");
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        _cards.push_back({texture, anywhere(), anywhere()});
    }
    SDL_FreeSurface(face);
}

BareBlit::~BareBlit() {
    // Textures belong to the renderer, so they go before it, and the renderer before its window.
    for (const Card& card : _cards) SDL_DestroyTexture(card.texture);
    SDL_DestroyTexture(_background);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareBlit::Step() {
    // Frame 0 gives 0, frame 30 gives 0.5, frame 59 gives 59/60, and frame 60 is at 0 again.
    const float along = static_cast<float>(_frame++ % kFramesThere) / kFramesThere;
    // Covers the whole window without blending, which wipes the last frame's cards.
    SDL_RenderCopy(_renderer, _background, nullptr, nullptr);
    for (const Card& card : _cards) {
        const glm::vec2 corner = card.from + (card.to - card.from) * along;
        const SDL_Rect place{static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)),
                             _cardSize.x, _cardSize.y};
        SDL_RenderCopy(_renderer, card.texture, nullptr, &place);
    }
    SDL_RenderPresent(_renderer);
}

}  // namespace Bench
