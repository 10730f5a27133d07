#include "platform/desktop/failure_box.h"

#include <string_view>

#include <SDL.h>

namespace Desktop {

void ShowFailure(const std::string& title, const std::string& line) {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool showsNothing =
        driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen");
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (showsNothing || !hasDisplay) return;
    // Where it can not open either, the line in the log is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

}  // namespace Desktop
