// A picture from assets/art, by name. It is a drawing and has no pixels of its own: the front end rasterises it at
// whatever size it is shown. Cheap to copy and compare. Main thread only.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform {

class Sprite {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    // No picture. Asking it for anything but its name throws.
    Sprite() = default;

    // The name is the path under assets/art without ".svg". Throws when there is no such drawing.
    static Sprite Load(const std::string& name);

    explicit operator bool() const { return _drawing != nullptr; }
    auto operator<=>(const Sprite&) const = default;

    std::string Name() const;
    const std::string& Svg() const;

    // In the drawing's own units.
    glm::vec2 Size() const;

    // The left, top, right and bottom margins that keep their size when the rest is stretched. Zero for most.
    glm::vec4 Border() const;

private:
    struct Drawing;

    const Drawing& Get() const;

    const Drawing* _drawing = nullptr;
};

}  // namespace Platform
