/*
 * Splits markup into tags and characters, gathers the characters into words, and lays the words
 * into lines. Set makes one pass: Obey changes the style or adds a picture, Type adds a character
 * or closes a word, and EndWord moves the pending word to the last line, the only one that still
 * grows. A glyph takes its style when it is added, so a tag affects only what follows it. Set
 * moves the lines out, so a Typesetter serves for one text.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/core/strings.h"

namespace Platform::UI {
namespace {

// A sprite's width in font sizes, rounded to pixels when it is set: 24 beside a 20-pixel font.
constexpr float kSpriteEms = 1.2f;

// The part of `text` between a known beginning and end.
std::optional<std::string_view> Between(std::string_view text, std::string_view opening, std::string_view closing) {
    // The size test keeps the two ends from sharing a character. The tag sprite name=" both begins
    // and ends as a sprite tag should, but by the same quote, and the subtraction below would wrap
    // around.
    if (text.size() < opening.size() + closing.size() || !text.starts_with(opening) || !text.ends_with(closing)) {
        return std::nullopt;
    }
    return text.substr(opening.size(), text.size() - opening.size() - closing.size());
}

// The bytes of the first character.
size_t CharacterSize(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so C3 A9 counts as 2. Starting from 1
    // makes Set advance even over a stray continuation byte.
    size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    return size;
}

// Collects one word at a time, with the spaces before it, and then finds it a line.
class Typesetter {
public:
    Typesetter(Font font, std::optional<float> width, const InlineSprites& sprites)
        : _font(font), _width(width), _sprites(sprites) {}

    std::vector<TextLine> Set(std::string_view markup) && {
        while (!markup.empty()) {
            // A '<' that opens no known tag is typed as a character, and the scan resumes right
            // after it: "<<b>" shows one '<' and then turns bold on.
            const size_t tagEnd = markup.front() == '<' ? markup.find('>') : markup.npos;
            const bool isTag = tagEnd != markup.npos && Obey(markup.substr(1, tagEnd - 1));
            const size_t size = isTag ? tagEnd + 1 : CharacterSize(markup);
            if (!isTag) Type(markup.substr(0, size));
            markup.remove_prefix(size);
        }
        EndWord();
        return std::move(_lines);
    }

private:
    bool Obey(std::string_view tag) {
        // Bold and nobr are flags, so one closing tag ends any number of openings. Colors stack,
        // and closing one brings back the color before it.
        if (tag == "b" || tag == "/b") {
            _isBold = tag == "b";
        } else if (tag == "nobr" || tag == "/nobr") {
            _isUnbreakable = tag == "nobr";
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto color = ParseHtmlColor(Between(tag, "color=", "").value_or(""))) {
            _colors.push_back(*color);
        } else if (const auto name = Between(tag, "sprite name=\"", "\""); name && _sprites.contains(*name)) {
            AddToWord({.sprite = _sprites.find(*name)->second});
        } else if (const auto percent = Strings::ParseInt(Between(tag, "pos=", "%").value_or(""))) {
            TabTo(*percent / 100.f);
        } else {
            // A color that does not parse or a sprite that is not in the map also ends here, so
            // its tag appears as text.
            return false;
        }
        return true;
    }

    void Type(std::string_view character) {
        if (character == "\n") {
            EndWord();
            _lines.emplace_back();
            return;
        }
        const bool mayBreak = _width && !_isUnbreakable;
        // Only the first of several spaces ends a word; the rest go with the word that follows, so
        // "a  b" gives "a" and "  b". Without a width, or inside nobr, the word grows on across
        // spaces.
        if (character == " " && mayBreak && !_word.empty() && _word.back().text != " ") EndWord();
        AddToWord({.text = std::string(character)});
    }

    void AddToWord(TextRun glyph) {
        glyph.font = {_isBold ? FontWeight::Bold : _font.weight, _font.pixelSize};
        if (!_colors.empty()) glyph.color = _colors.back();
        _word.push_back(std::move(glyph));
    }

    void TabTo(float fraction) {
        // The pending word belongs before the stop. It may also open a new line, so the last line
        // is looked up only afterwards.
        EndWord();
        TextLine& line = _lines.back();
        // Only the width moves, and the next run starts from there. In a width of 200, pos=50%
        // moves a line of 60 to 100 but leaves one of 120 alone, so a tab never goes back over
        // text.
        line.width = std::max(line.width, std::round(_width.value_or(0) * fraction));
    }

    void EndWord() {
        const std::vector<TextRun> word = std::exchange(_word, {});
        if (TryAppend(word)) return;

        // A word that does not fit loses its leading spaces, so a wrapped line begins with its
        // letters. If it was nothing but spaces, it is dropped.
        const std::span letters(std::ranges::find_if(word, [](const auto& glyph) { return glyph.text != " "; }),
                                word.end());
        if (letters.empty()) return;
        // A line without runs is used as it is, which avoids a blank line before a long word.
        if (!_lines.back().runs.empty()) _lines.emplace_back();
        if (TryAppend(letters)) return;

        // Longer than a whole line, as an address may be.
        for (const TextRun& glyph : letters) {
            if (TryAppend({&glyph, 1})) continue;
            if (!_lines.back().runs.empty()) _lines.emplace_back();
            // This skips the width test, so a glyph wider than the whole line still gets placed,
            // alone on its line.
            _lines.back() = Extended({}, {&glyph, 1});
        }
    }

    bool TryAppend(std::span<const TextRun> glyphs) {
        // Works on a copy, so a refused word leaves the last line as it was.
        TextLine line = Extended(_lines.back(), glyphs);
        if (_width && line.width > *_width) return false;
        _lines.back() = std::move(line);
        return true;
    }

    // Letters join the run before them where they can, and are measured with it for the sake of kerning.
    static TextLine Extended(TextLine line, std::span<const TextRun> glyphs) {
        const auto continues = [](const TextRun& run, const TextRun& glyph) {
            return !run.sprite && !glyph.sprite && run.font == glyph.font && run.color == glyph.color;
        };
        while (!glyphs.empty()) {
            // False after a tab stop, which widens the line beyond its last run, so the text there
            // starts a run of its own. The exact comparison holds because the end of this loop
            // stores the same sum.
            const bool isAdjacent = !line.runs.empty() && line.runs.back().x + line.runs.back().width == line.width;
            if (!isAdjacent || !continues(line.runs.back(), glyphs.front())) {
                line.runs.emplace_back(glyphs.front()).x = line.width;
                glyphs = glyphs.subspan(1);
            }
            TextRun& run = line.runs.back();
            for (; !glyphs.empty() && continues(run, glyphs.front()); glyphs = glyphs.subspan(1)) {
                run.text += glyphs.front().text;
            }
            run.width = run.sprite ? std::round(run.font.pixelSize * kSpriteEms)
                                   : FrontEnd::Current().TextWidth(run.text, run.font);
            line.width = run.x + run.width;
        }
        return line;
    }

    const Font _font;
    const std::optional<float> _width;
    // Held by reference, so the map must outlive the Typesetter.
    const InlineSprites& _sprites;

    bool _isBold = false;
    bool _isUnbreakable = false;
    std::vector<Color> _colors;
    std::vector<TextRun> _word;  // a glyph each
    // Starts with one empty line, because the methods use _lines.back() without a check.
    std::vector<TextLine> _lines{1};
};

}  // namespace

std::vector<TextLine> Typeset(std::string_view markup, Font font, std::optional<float> width,
                              const InlineSprites& sprites) {
    return Typesetter(font, width, sprites).Set(markup);
}

}  // namespace Platform::UI
