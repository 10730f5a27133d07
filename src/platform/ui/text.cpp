/*
 * Typesets a label at its pixel size, tells the layout what room it wants, and draws one quad for
 * each run. Wanted and OnDraw share two stored settings, one without a width and one wrapped,
 * which Lines renews when the font or width differs. Typesetting works in pixels and layout in
 * canvas units, so pixelsPerUnit converts between them.
 */
#include "platform/ui/text.h"

namespace Platform::UI {
namespace {

constexpr float kLineEms = 1.35f;
// A canvas with fewer pixels than units shrinks no text below what older eyes still read, nor a smaller one below its
// own size.
constexpr int kLeastPixelSize = 13;

}  // namespace

Text::Text(std::string text, const TextStyle& style, InlineSprites sprites)
    : alignment(style.alignment), _text(std::move(text)), _style(style), _sprites(std::move(sprites)) {
    color = style.color;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // Lines compares the font and the width but not the text, so the old settings have to go here.
    _unwrapped = _wrapped = {};
}

Extent Text::Wanted(Axis axis, const RectTransform& rect) {
    const float pixelsPerUnit = rect.OnScreen().pixelsPerUnit;
    if (axis == Vertical) {
        // For wrapping text the height depends on the rectangle's present width, so the width has
        // to be laid out first.
        const float height = FittedLines(rect).size() * LineHeight(rect) / pixelsPerUnit;
        return {height, height};
    }
    const float width = std::ranges::max(Lines(_unwrapped, rect, {}), {}, &TextLine::width).width / pixelsPerUnit;
    // Wrapping text can be squeezed to nothing, but prefers the width of its longest unwrapped
    // line.
    return {_style.wraps ? 0 : width, width};
}

const std::vector<TextLine>& Text::Lines(Setting& setting, const RectTransform& rect, std::optional<float> width) {
    const Font font = FontFor(rect);
    if (setting.font != font || setting.width != width) setting = {font, width, Typeset(_text, font, width, _sprites)};
    return setting.lines;
}

const std::vector<TextLine>& Text::FittedLines(const RectTransform& rect) {
    if (!_style.wraps) return Lines(_unwrapped, rect, {});
    return Lines(_wrapped, rect, std::round(rect.Size().x * rect.OnScreen().pixelsPerUnit));
}

Font Text::FontFor(const RectTransform& rect) const {
    const int scaled = std::lround(_style.size * rect.OnScreen().pixelsPerUnit);
    // At half a pixel to the unit, size 16 scales to 8 but is set at 13, and size 10 scales to 5
    // but is set at 10. The final 1 keeps the font size above zero.
    const int least = std::min<int>(kLeastPixelSize, std::lround(_style.size));
    return {_style.weight, std::max({scaled, least, 1})};
}

float Text::LineHeight(const RectTransform& rect) const {
    return std::round(FontFor(rect).pixelSize * kLineEms);
}

void Text::OnDraw(Picture& picture) {
    const RectTransform& rect = Rect();
    const Placement& placement = rect.OnScreen();
    const std::vector<TextLine>& lines = FittedLines(rect);
    const glm::vec2 room = rect.Size() * placement.pixelsPerUnit;
    const glm::vec2 topLeft{placement.box.min.x, placement.box.max.y};
    const float lineHeight = LineHeight(rect);

    // The distance from the top down to the middle of the first line. Two lines of 22 in a room of
    // 100, with a fraction of 0.5, give 28 + 11 = 39.
    float middle = (room.y - lines.size() * lineHeight) * Fraction(alignment, Vertical) + lineHeight / 2;
    for (const TextLine& line : lines) {
        const float indent = (room.x - line.width) * Fraction(alignment, Horizontal);
        for (const TextRun& run : line.runs) {
            const float height = run.sprite ? run.width : run.font.pixelSize;
            Quad quad = BlankQuad(placement);
            // Screen y grows upward, hence the minus signs. Indents and sizes are in typeset
            // pixels, and zoom is applied to them only here; the corner is then rounded to a whole
            // pixel.
            quad.box.min = round(topLeft + glm::vec2(indent + run.x, -middle - height / 2) * placement.zoom);
            quad.box.max = quad.box.min + glm::vec2(run.width, height) * placement.zoom;
            // A run's color replaces the label's, but the alphas multiply, so a faded label fades
            // its colored words too.
            if (run.color) quad.tint = WithAlpha(*run.color, run.color->a * quad.tint.a);
            if (run.sprite) {
                quad.content = Artwork{run.sprite, static_cast<int>(run.width), static_cast<int>(height)};
            } else {
                quad.content = Lettering{run.text, run.font};
            }
            picture.Add(std::move(quad));
        }
        middle += lineHeight;
    }
}

}  // namespace Platform::UI
