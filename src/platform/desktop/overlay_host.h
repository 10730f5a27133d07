// Shows an overlay above the game, toggles it on the backquote key, and keeps its input from the game. ImGui exists
// only while the overlay is shown.
#pragma once

#include <optional>

#include "platform/core/handle.h"
#include "platform/core/overlay.h"
#include "platform/desktop/imgui_screen.h"

namespace Desktop {

class OverlayHost {
public:
    OverlayHost(SDL_Window& window, SDL_Renderer& renderer) : _window(window), _renderer(renderer) {}

    void Set(Platform::Handle<Platform::Overlay> overlay) { _overlay = std::move(overlay); }

    // True for an event that the game must not see.
    bool Take(const SDL_Event& event);

    // Once a frame, before the game's. True when the window has to be painted for the overlay's sake.
    bool Update();

    void Paint() const;

private:
    void FollowOverlay();
    int FontSize() const;

    SDL_Window& _window;
    SDL_Renderer& _renderer;
    Platform::Handle<Platform::Overlay> _overlay;
    std::optional<ImGuiScreen> _screen;
    bool _wasShown = false;
};

}  // namespace Desktop
