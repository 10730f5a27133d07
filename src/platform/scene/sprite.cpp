#include "platform/scene/sprite.h"

#include <charconv>
#include <map>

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
    const std::string opening = " " + attribute + "=\"";
    float length = 0;
    if (const size_t at = root.find(opening); at != root.npos) {
        std::from_chars(root.data() + at + opening.size(), root.data() + root.size(), length);
    }
    return length;
}

glm::vec4 BorderOf(const std::string& name) {
    static const Json slices = ParseJson(Files::Read(Application::AssetsPath() / "slices.json"));
    if (!slices.contains(name)) return glm::vec4(0);
    const auto [left, top, right, bottom] = slices[name].get<std::array<float, 4>>();
    return {left, top, right, bottom};
}

}  // namespace

Sprite Sprite::Load(const std::string& name) {
    static std::map<std::string, Drawing> drawings;

    auto known = drawings.find(name);
    if (known == drawings.end()) {
        const Files::Path file = Application::AssetsPath() / "art" / (name + ".svg");
        std::string svg = Files::Read(file);
        const glm::vec2 size{RootLength(svg, "width"), RootLength(svg, "height")};
        if (!(size.x > 0 && size.y > 0)) throw std::runtime_error(file.string() + " is not a drawing with a size");
        known = drawings.emplace(name, Drawing{name, std::move(svg), size, BorderOf(name)}).first;
    }

    Sprite sprite;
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
