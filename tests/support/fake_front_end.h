// A front end without a machine behind it: it notes what it is asked for, and its letters are all half an em wide.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/front_end.h"

namespace Testing {

struct FakeFrontEnd : Platform::FrontEnd {
    int TextWidth(const std::string& text, Platform::Font font) override { return text.size() * font.pixelSize / 2; }
    void PlaySound(const std::filesystem::path& clip, float volume) override {
        sounds.push_back(clip.stem());
        lastVolume = volume;
    }
    void SetRotation(Platform::Rotation wanted) override { rotation = wanted; }
    void SetScreenSleep(bool isAllowed) override { maySleep = isAllowed; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    std::vector<std::string> sounds;
    float lastVolume = 0;
    std::optional<Platform::Rotation> rotation;
    bool maySleep = true;
    std::vector<std::string> openedUrls;
    std::string clipboard;
};

}  // namespace Testing
