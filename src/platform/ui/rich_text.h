// Marked-up text, set in lines. The tags are
//
//     <b>bold</b>   <color=#c8202f>red</color>   <nobr>kept on one line</nobr>
//     <pos=50%>, a tab stop                      <sprite name="custom">, a picture among the letters
//
// A tag need not be closed. Whatever is not one of these is text. All lengths are pixels.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/front_end.h"
#include "platform/scene/color.h"
#include "platform/scene/sprite.h"

namespace Platform::UI {

// The only pictures that a text can name.
using InlineSprites = std::map<std::string, Sprite, std::less<>>;

// Letters of one style, or one sprite.
struct TextRun {
    std::string text;
    Sprite sprite;
    Font font;
    std::optional<Color> color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

// Without a width nothing wraps and tab stops have no effect. There is always at least one line.
std::vector<TextLine> Typeset(std::string_view markup, Font font, std::optional<float> width,
                              const InlineSprites& sprites = {});

}  // namespace Platform::UI
