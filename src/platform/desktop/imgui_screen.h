// A Dear ImGui context on an SDL window: its font, its input and its drawing. There is one at a time.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/desktop/sdl.h"

struct ImGuiContext;

namespace Desktop {

class ImGuiScreen {
public:
    ImGuiScreen(SDL_Window& window, SDL_Renderer& renderer, int fontSize);
    ~ImGuiScreen();

    int FontSize() const { return _fontSize; }
    bool IsTyping() const;

    void Queue(const SDL_Event& event) { _events.push_back(event); }

    // Runs one frame of widgets, measured in pixels.
    void Compose(const std::function<void()>& widgets);

    // The last frame's widgets, into the back buffer.
    void Paint() const;

private:
    static void Destroy(ImGuiContext* context);

    void LoadFont();
    void FeedEvents();
    bool Feed(const SDL_Event& event);

    SDL_Window& _window;
    SDL_Renderer& _renderer;
    const int _fontSize;
    Owned<ImGuiContext, &Destroy> _context;
    Texture _letters;

    std::deque<SDL_Event> _events;
    std::optional<glm::vec2> _pointer;  // in fractions of the window, from its top left corner
    bool _isPointerDown = false;
};

}  // namespace Desktop
