// What the game asks of the machine that it runs on, besides a picture and a clock. platform/desktop answers for real;
// a port replaces that folder whole. There is one at a time. Main thread only.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

enum class FontWeight { Regular, Bold };

struct Font {
    FontWeight weight = FontWeight::Regular;
    int pixelSize = 0;

    auto operator<=>(const Font&) const = default;
};

enum class Rotation { Portrait, LandscapeLeft, AutoRotation };

class FrontEnd {
public:
    FrontEnd();
    virtual ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    static FrontEnd& Current();

    // In pixels, for UTF-8 text on one line.
    virtual int TextWidth(const std::string& text, Font font) = 0;

    // Over whatever is already sounding. The volume runs from 0 to 1.
    virtual void PlaySound(const std::filesystem::path& clip, float volume) = 0;

    // Turns the screen that way if it is not already. AutoRotation leaves it to the player.
    virtual void SetRotation(Rotation rotation) = 0;

    virtual void SetScreenSleep(bool isAllowed) = 0;

    // Hands the address to the system's opener. A failure is logged.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace Platform
