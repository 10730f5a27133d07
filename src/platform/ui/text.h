// A label. Its text may hold the tags of rich_text.h, and is set at the very size that it has on the screen.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace Platform::UI {

struct TextStyle {
    float size = 16;  // canvas units to the em
    FontWeight weight = FontWeight::Regular;
    Color color = kWhite;
    Alignment alignment = Alignment::MiddleLeft;
    bool wraps = true;
};

class Text final : public Graphic, public LayoutContent {
public:
    Text(std::string text, const TextStyle& style, InlineSprites sprites = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    Extent Wanted(Axis axis, const RectTransform& rect) override;

    Alignment alignment;

private:
    struct Setting {
        Font font;
        std::optional<float> width;
        std::vector<TextLine> lines;
    };

    // Sets the text again only when something has changed.
    const std::vector<TextLine>& Lines(Setting& setting, const RectTransform& rect, std::optional<float> width);
    const std::vector<TextLine>& FittedLines(const RectTransform& rect);
    Font FontFor(const RectTransform& rect) const;
    float LineHeight(const RectTransform& rect) const;

    void OnDraw(Picture& picture) override;

    std::string _text;
    const TextStyle _style;
    const InlineSprites _sprites;
    Setting _unwrapped;
    Setting _wrapped;
};

}  // namespace Platform::UI
