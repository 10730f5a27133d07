/*
 * Loads drawings by name, checks that each is complete and gives out light handles to them. The
 * first Load of a name reads the file, checks its markup, takes the size from its text and the
 * border from the slices file, and stores the result in a map, where later calls find it. A sprite
 * is only a pointer into that map, so two sprites of one name compare equal, and an entry must
 * stay in place while sprites point to it.
 */
#include "platform/scene/sprite.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"

namespace Platform {

struct Sprite::Drawing {
    std::string name;
    std::string svg;
    glm::vec2 size;
    glm::vec4 border;
};

namespace {

// A length among the attributes of the opening tag, or 0.
float RootLength(std::string_view svg, const std::string& attribute) {
    const std::string_view root = svg.substr(0, svg.find('>'));
    // The space before the name keeps "width" from being found inside "stroke-width".
    const std::string opening = " " + attribute + "=\"";
    float length = 0;
    if (const size_t at = root.find(opening); at != root.npos) {
        // Reading stops at the first character that is no part of the number, so "120px" gives
        // 120, and a value that does not start with a number leaves 0.
        std::from_chars(root.data() + at + opening.size(), root.data() + root.size(), length);
    }
    return length;
}

// Why the text is not one whole drawing, or nothing when it is: one <svg> element, every element closed in the order
// opened, every attribute's value quoted. The loader would draw a cut drawing as far as it goes, or nothing of one
// that does not parse, and never say so.
std::optional<std::string> WhyNotWhole(std::string_view svg) {
    std::vector<std::string_view> open;
    bool hasRoot = false;
    size_t at = 0, afterMarkup = 0;
    while ((at = svg.find('<', at)) != svg.npos) {
        const std::string_view rest = svg.substr(at);
        // Until the root has been met, only white space may stand between pieces of markup;
        // afterMarkup marks where the last piece ended.
        if (!hasRoot && svg.substr(0, at).find_first_not_of(" \t\r\n", afterMarkup) != svg.npos) {
            return "text before the drawing";
        }
        if (rest.starts_with("<!--") || rest.starts_with("<?") || rest.starts_with("<![CDATA[")) {
            const std::string_view end = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : "]]>";
            const size_t close = svg.find(end, at);
            if (close == svg.npos) return "a comment or a section never ends";
            at = afterMarkup = close + end.size();
            continue;
        }
        // Up to the tag's end, past whatever its quoted values hold.
        size_t end = at + 1;
        // A '>' inside quotes does not end the tag, and a quote that is never closed runs on to
        // the end of the text. A '<' outside quotes means that the tag before it was cut short.
        for (char quote = 0; end < svg.size() && (quote || svg[end] != '>'); ++end) {
            if (quote ? svg[end] == quote : svg[end] == '"' || svg[end] == '\'') quote = quote ? 0 : svg[end];
            if (!quote && svg[end] == '<') return "a tag never ends";
        }
        if (end == svg.size()) return "a tag never ends";
        const std::string_view tag = svg.substr(at + 1, end - at - 1);
        at = afterMarkup = end + 1;
        if (tag.starts_with('!')) continue;  // a document type
        const bool closes = tag.starts_with('/');
        // closes counts as 0 or 1 and skips the slash: "/g" and "g/" both give "g". When nothing
        // follows the name, the count reaches past the end and substr cuts it to fit.
        const std::string_view name = tag.substr(closes, tag.find_first_of(" \t\r\n/", closes) - closes);
        if (name.empty()) return "a tag without a name";
        if (closes) {
            // The innermost open element has to close first, so open works as a stack.
            if (open.empty() || open.back() != name) return fmt::format("</{}> closes nothing that is open", name);
            open.pop_back();
        } else if (open.empty() && hasRoot) {
            return "more than one drawing";
        } else if (open.empty() && name != "svg") {
            return "no <svg> element";
        } else {
            hasRoot = true;
            // An element that closes itself never goes on the stack.
            if (!tag.ends_with('/')) open.push_back(name);
        }
    }
    if (!hasRoot) return "no <svg> element";
    if (!open.empty()) return fmt::format("<{}> never closes", open.back());
    return std::nullopt;
}

// The borders that assets/slices.json gives drawings that stretch in the middle. What is wrong with it names the file.
std::map<std::string, glm::vec4> ReadSlices() {
    const Files::Path file = Application::AssetsPath() / "slices.json";
    const std::string text = Files::Read(file);
    try {
        const Json slices = ParseJson(text);
        if (!slices.is_object()) throw JsonError("expected an object of borders");
        std::map<std::string, glm::vec4> borders;
        for (const auto& [name, border] : slices.items()) {
            const auto isNumber = [](const Json& value) { return value.is_number(); };
            if (!border.is_array() || border.size() != 4 || !std::ranges::all_of(border, isNumber)) {
                throw JsonError(fmt::format("\"{}\" is not four numbers: left, top, right and bottom", name));
            }
            const auto [left, top, right, bottom] = border.get<std::array<float, 4>>();
            borders.emplace(name, glm::vec4(left, top, right, bottom));
        }
        return borders;
    } catch (const std::exception& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
}

glm::vec4 BorderOf(const std::string& name) {
    // Read once, on first use. When reading throws, nothing is stored and the next call tries
    // again.
    static const auto slices = ReadSlices();
    const auto border = slices.find(name);
    return border == slices.end() ? glm::vec4(0) : border->second;
}

}  // namespace

Sprite Sprite::Load(const std::string& name) {
    static std::map<std::string, Drawing> drawings;

    auto known = drawings.find(name);
    if (known == drawings.end()) {
        const Files::Path file = Application::AssetsPath() / "art" / (name + ".svg");
        std::string svg = Files::Read(file);
        if (const auto why = WhyNotWhole(svg))
            throw std::runtime_error(file.string() + " is not a whole drawing: " + *why);
        const glm::vec2 size{RootLength(svg, "width"), RootLength(svg, "height")};
        // Written as a negation so that a size that is not a number fails as well.
        if (!(size.x > 0 && size.y > 0)) throw std::runtime_error(file.string() + " is not a drawing with a size");
        // Stored only after every check, so a file that failed is read again at the next Load.
        known = drawings.emplace(name, Drawing{name, std::move(svg), size, BorderOf(name)}).first;
    }

    Sprite sprite;
    // A map's entries keep their address when others are added, and none is removed here.
    sprite._drawing = &known->second;
    return sprite;
}

std::string Sprite::Name() const {
    return _drawing ? _drawing->name : "";
}

const std::string& Sprite::Svg() const {
    return Get().svg;
}

glm::vec2 Sprite::Size() const {
    return Get().size;
}

glm::vec4 Sprite::Border() const {
    return Get().border;
}

const Sprite::Drawing& Sprite::Get() const {
    if (!_drawing) throw std::logic_error("The sprite is missing");
    return *_drawing;
}

}  // namespace Platform
