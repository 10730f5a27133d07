// A bare SDL program, for the table's frames to be measured against: a window on the software renderer that copies
// a background and blends card-sized textures over it, each moving on a straight line, and does nothing else.
#pragma once

#include <filesystem>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace Bench {

class BareBlit {
public:
    // Each card is a texture of its own, the blank face of the game's cards at that size.
    BareBlit(glm::ivec2 windowSize, glm::ivec2 cardSize, int cards, const std::filesystem::path& assets);
    ~BareBlit();
    BareBlit(const BareBlit&) = delete;
    BareBlit& operator=(const BareBlit&) = delete;

    // One frame, presented.
    void Step();

private:
    struct Card {
        SDL_Texture* texture;
        glm::vec2 from, to;  // where its top left corner goes back and forth
    };

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _background = nullptr;
    glm::ivec2 _cardSize;
    std::vector<Card> _cards;
    int _frame = 0;
};

}  // namespace Bench
