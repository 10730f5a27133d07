/*
 * Measures and draws text with one open font for each of two weights. Width and Render both go
 * through Select, which sets the font to the size asked for and leaves it there, so Select must
 * come before anything that depends on the size.
 */
#include "platform/desktop/typeface.h"

#include <utility>

#include "platform/desktop/folders.h"

namespace Desktop {
namespace {

using Platform::FontWeight;

constexpr float kCapHeightEms = 0.727f;
constexpr int kOpeningSize = 16;

}  // namespace

std::filesystem::path Typeface::File(FontWeight weight) {
    return SharedFolder() / "fonts" / (weight == FontWeight::Bold ? "Inter-SemiBold.otf" : "Inter-Regular.otf");
}

Typeface::Library::Library() {
    if (TTF_Init() != 0) Fail("start the text library");
}

Typeface::Typeface() {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        Face& face = _faces[static_cast<int>(weight)];
        face.font.reset(Checked(TTF_OpenFont(File(weight).c_str(), kOpeningSize), "open the typeface"));
        face.pixelSize = kOpeningSize;

        // Letters placed on whole pixels crowd and gap visibly at small sizes.
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
}

int Typeface::Width(const std::string& text, Platform::Font font) {
    int width = 0;
    if (TTF_SizeUTF8(Select(font), text.c_str(), &width, nullptr) != 0) Fail("measure a text");
    return width;
}

Typeface::Rendering Typeface::Render(const std::string& text, Platform::Font font) {
    TTF_Font* face = Select(font);
    // The middle of the capitals lies half their height above the baseline: at size 20 and an
    // ascent of 19, 7.27 rounds to 7 and gives 12.
    return {Surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})),
            TTF_FontAscent(face) - static_cast<int>(std::lround(font.pixelSize * kCapHeightEms / 2))};
}

TTF_Font* Typeface::Select(Platform::Font font) {
    Face& face = _faces.at(static_cast<int>(font.weight));
    // The font is resized only when the size differs, because resizing drops its cached glyphs.
    if (std::exchange(face.pixelSize, font.pixelSize) != font.pixelSize)
        TTF_SetFontSize(face.font.get(), font.pixelSize);
    return face.font.get();
}

}  // namespace Desktop
