#include "platform/desktop/painter.h"

#include <cstring>
#include <random>

#include "support/sandbox.h"

namespace Desktop {
namespace {

using namespace Platform;

constexpr glm::ivec2 kSize{320, 240};

// A software renderer over a surface of its own, with a painter, as the window's is.
struct Canvas {
    explicit Canvas(Typeface& typeface)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(Checked(SDL_CreateSoftwareRenderer(surface.get()), "draw on a surface")),
          painter(*renderer, typeface) {}

    // As the window does: once more while stand-ins are on show, and then afresh.
    bool Paint(const Picture& picture, const Picture& before) {
        const bool isMended = !painter.IsProvisional();
        painter.Paint(picture, isMended ? &before : nullptr);
        while (painter.IsProvisional()) painter.Paint(picture);
        SDL_RenderFlush(renderer.get());
        return isMended;
    }

    bool operator==(const Canvas& other) const {
        return std::memcmp(surface->pixels, other.surface->pixels, surface->pitch * surface->h) == 0;
    }

    Surface surface;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
};

// Quads of every kind: stretched or not, turned, clipped, faded, lit and lettered, in few depths so that many tie.
class Scenery {
public:
    Quad AnyQuad() {
        Quad quad;
        const glm::vec2 corner{Between(-30, kSize.x - 20), Between(-30, kSize.y - 20)};
        const int kind = Between(0, 9);
        if (kind < 2) {
            quad.box = {corner, corner + glm::vec2(Between(1, 150), Between(1, 100))};
        } else if (kind < 8) {
            static const char* const kSprites[] = {"cards/backs/royal", "ui/panel", "ui/pill",
                                                   "cards/fronts/shared/front"};
            const glm::ivec2 raster{20 + 25 * Between(0, 2), 30 + 20 * Between(0, 2)};
            const bool isSliced = kind == 7;
            quad.content = Artwork{Sprite::Load(kSprites[Between(0, 3)]), raster.x, raster.y, isSliced ? 0.5f : 0,
                                   Between(0, 1) * 6};
            const bool isStretched = kind == 6;
            quad.box = {corner, corner + glm::vec2(raster) * (isStretched ? 1.37f : 1.f)};
            if (kind == 5) quad.rotation = Between(1, 7) * 13.f;
        } else {
            const int size = 12 + 6 * Between(0, 2);
            quad.content = Lettering{Between(0, 1) ? "Ab 10" : "Queen", {FontWeight::Regular, size}};
            quad.box = {corner, corner + glm::vec2(size * 3, size)};
        }
        quad.tint = {Between(0, 4) / 4.f, 0.6f, 1, Between(1, 4) / 4.f};
        quad.isAdditive = Between(0, 9) == 0;
        if (Between(0, 4) == 0) quad.clip = {corner + 10.f, corner + glm::vec2(60, 40)};
        quad.depth = static_cast<float>(Between(0, 3));
        return quad;
    }

    void Change(std::vector<Quad>& quads) {
        const auto any = [&] { return static_cast<size_t>(Between(0, static_cast<int>(quads.size()) - 1)); };
        switch (Between(0, 5)) {
            case 0: quads.push_back(AnyQuad()); break;
            case 1: quads.erase(quads.begin() + static_cast<std::ptrdiff_t>(any())); break;
            case 2: {
                Quad& quad = quads[any()];
                const glm::vec2 step(Between(-9, 9), Between(-9, 9));
                quad.box = {quad.box.min + step, quad.box.max + step};
                break;
            }
            case 3: quads[any()].tint.a = Between(0, 4) / 4.f; break;
            case 4: std::swap(quads[any()], quads[any()]); break;
            default: break;
        }
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

private:
    std::mt19937 _random{7};
};

Picture PictureOf(const std::vector<Quad>& quads) {
    Picture picture;
    picture.size = kSize;
    for (const Quad& quad : quads) picture.Add(quad);
    std::ranges::stable_sort(picture.quads, std::greater(), &Quad::depth);
    return picture;
}

using PainterTest = Testing::Sandbox;

// What is left out of the picture is noted for drawing ahead, but does not make two pictures look different.
TEST_F(PainterTest, ArtOutOfSightIsNotedButNotShown) {
    const Artwork card{Sprite::Load("cards/backs/royal"), 40, 60};
    const Box onScreen{{10, 10}, {50, 70}};
    const Box below{{10, -80}, {50, -20}};
    Picture picture;
    picture.size = kSize;
    picture.Add({.content = card, .box = onScreen});
    picture.Add({.content = card, .box = below});
    picture.Add({.content = card, .box = onScreen, .tint = kClear});
    picture.Add({.content = card, .box = onScreen, .clip = {{100, 100}, {120, 120}}});
    picture.Add({.content = Solid{}, .box = below});
    EXPECT_EQ(picture.quads.size(), 1);
    EXPECT_EQ(picture.outOfSight, std::vector(3, card));

    Picture same;
    same.size = kSize;
    same.Add({.content = card, .box = onScreen});
    EXPECT_EQ(picture, same);
}

// Painting only where the picture has changed leaves the very pixels that painting it all afresh would.
TEST_F(PainterTest, AMendedPictureIsTheWholePictureToThePixel) {
    Typeface typeface;
    Canvas mended(typeface);
    Canvas whole(typeface);
    Scenery scenery;

    std::vector<Quad> quads;
    for (int i = 0; i < 30; ++i) quads.push_back(scenery.AnyQuad());
    Picture before;
    int mendings = 0;
    for (int round = 0; round < 120; ++round) {
        for (int change = scenery.Between(1, 3); change > 0 && !quads.empty(); --change) scenery.Change(quads);
        const Picture picture = PictureOf(quads);
        mendings += mended.Paint(picture, before);
        whole.Paint(picture, Picture{});
        ASSERT_TRUE(mended == whole) << "in round " << round;
        before = picture;
    }
    EXPECT_GT(mendings, 60);
}

}  // namespace
}  // namespace Desktop
