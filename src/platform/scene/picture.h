// One frame, as a list of quads from back to front. Components add to it and the front end paints it. Two pictures
// compare equal when they would look the same, which is how a still table gets by without being painted again.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/front_end.h"
#include "platform/scene/box.h"
#include "platform/scene/color.h"
#include "platform/scene/sprite.h"

namespace Platform {

struct Solid {
    bool operator==(const Solid&) const = default;
};

// A sprite as it is to be rasterised. A quad of another size stretches that, which is meant for animations.
struct Artwork {
    Sprite sprite;
    int width = 0;
    int height = 0;
    float borderScale = 0;      // pixels per unit of the sprite's border; 0 stretches the whole sprite
    int cornerRadius = 0;       // cuts the corners round
    bool isSilhouette = false;  // white wherever the sprite is not clear

    auto operator<=>(const Artwork&) const = default;
};

// Artworks laid one over another and shown as one picture, as the parts of a card's face are: one copy to paint where
// the layers would be several. It is kept at the size of its raster, which the quad may stretch; each layer lies at
// whole pixels in it and comes out as it would by itself. A layer is meant to lie where those below are opaque or not
// at all, as the lettering of a face lies on its body.
struct Collage {
    struct Layer {
        Artwork artwork;
        int left = 0;  // from the top left corner of the collage
        int top = 0;

        auto operator<=>(const Layer&) const = default;
    };

    std::vector<Layer> layers;  // the first at the bottom
    int width = 0;
    int height = 0;

    auto operator<=>(const Collage&) const = default;
};

// Letters on one line, in white. The quad is as wide as they are and one em high, around the middle of the capitals.
struct Lettering {
    std::string text;
    Font font;

    auto operator<=>(const Lettering&) const = default;
};

// All lengths are screen pixels, from the bottom left corner.
struct Quad {
    static inline const Box kUnclipped{glm::vec2(-1e6f), glm::vec2(1e6f)};

    std::variant<Solid, Artwork, Collage, Lettering> content;
    Box box;
    Color tint = kWhite;
    float rotation = 0;  // degrees counter-clockwise about the centre
    Box clip = kUnclipped;
    bool isAdditive = false;
    float depth = 0;  // smaller is in front; among equals, the one added later

    bool operator==(const Quad&) const = default;
};

struct Picture {
    // Leaves out what could not be seen, noting its artwork as out of sight.
    void Add(Quad quad);

    // Whether they look the same: what is out of sight does not count.
    bool operator==(const Picture& other) const { return size == other.size && quads == other.quads; }

    glm::vec2 size{0};
    std::vector<Quad> quads;
    // Off the screen, clipped away or clear for now, as a sheet is before it slides in: worth having ready.
    std::vector<Artwork> outOfSight;
};

}  // namespace Platform
