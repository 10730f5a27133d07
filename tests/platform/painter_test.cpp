#include "platform/desktop/painter.h"

#include <random>
#include <ranges>
#include <span>

#include <fmt/core.h>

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

    // The colours: the fourth byte of a pixel is not shown, and blending leaves what it may there.
    bool operator==(const Canvas& other) const {
        const auto colours = [](const SDL_Surface& surface) {
            const std::span pixels(static_cast<const uint32_t*>(surface.pixels), surface.pitch / 4 * surface.h);
            return pixels | std::views::transform([](uint32_t pixel) { return pixel & 0xFFFFFF; });
        };
        return std::ranges::equal(colours(*surface), colours(*other.surface));
    }

    Surface surface;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
};

// A card's face as a table of 1280 by 720 shows it: the body, and over it a rank, a small suit and a big suit, or the
// rank at the very corner, where the body lets the table show through.
Collage FaceOf(const std::string& rank, const std::string& suit, bool isRankInTheCorner = false) {
    const glm::ivec2 body{113, 171};
    const float scale = 113 / Sprite::Load("cards/fronts/shared/front").Size().x;
    Collage face{.width = body.x, .height = body.y};
    const auto lay = [&](const std::string& name, glm::vec2 centre) {
        const Sprite sprite = Sprite::Load(name);
        const glm::ivec2 raster = round(sprite.Size() * scale);
        const glm::ivec2 corner = round(centre * glm::vec2(body) - glm::vec2(raster) / 2.f);
        face.layers.push_back({Artwork{sprite, raster.x, raster.y}, corner.x, corner.y});
    };
    lay("cards/fronts/shared/front", {0.5f, 0.5f});
    lay("cards/fronts/classic/rank_" + rank, {0.3f, 0.18f});
    lay("cards/fronts/classic/small_" + suit, {0.75f, 0.18f});
    lay("cards/fronts/classic/big_" + suit, {0.5f, 0.65f});
    if (isRankInTheCorner) face.layers[1].left = face.layers[1].top = 0;
    return face;
}

// Each layer of a collage as a quad of its own.
std::vector<Quad> PartsOf(const Quad& whole) {
    const auto& collage = std::get<Collage>(whole.content);
    std::vector<Quad> parts;
    for (const Collage::Layer& layer : collage.layers) {
        const glm::vec2 corner{whole.box.min.x + layer.left, whole.box.max.y - layer.top - layer.artwork.height};
        parts.push_back(whole);
        parts.back().content = layer.artwork;
        parts.back().box = {corner, corner + glm::vec2(layer.artwork.width, layer.artwork.height)};
    }
    return parts;
}

// Quads of every kind: stretched or not, turned, clipped, faded, lit, lettered and laid together, in few depths so
// that many tie.
class Scenery {
public:
    Quad AnyQuad() {
        Quad quad;
        const glm::vec2 corner{Between(-30, kSize.x - 20), Between(-30, kSize.y - 20)};
        const int kind = Between(0, 10);
        if (kind == 10) {
            quad.content = FaceOf(Between(0, 1) ? "a_red" : "q_red", "heart", Between(0, 3) == 0);
            quad.box = {corner, corner + glm::vec2(113, 171) * (Between(0, 3) == 0 ? 0.5f : 1.f)};
            if (Between(0, 3) == 0) quad.rotation = 20;
        } else if (kind < 2) {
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

// Laid together in advance, a face comes out as its parts do when each is painted over the table by itself, also
// where the blending of their edges would take a shade off its opaque body, and also when a part lies where the body
// lets the table show through.
TEST_F(PainterTest, ACollageShowsThePixelsThatItsLayersWould) {
    Typeface typeface;
    Canvas laid(typeface);
    Canvas inParts(typeface);

    Picture whole;
    Picture parts;
    for (Picture* picture : {&whole, &parts}) {
        picture->size = kSize;
        picture->Add({.content = Solid{}, .box = {{0, 0}, kSize}, .tint = {0.1f, 0.4f, 0.25f, 1}, .depth = 1});
    }
    const Collage faces[] = {FaceOf("q_red", "heart"), FaceOf("10_black", "spade"), FaceOf("a_red", "diamond", true)};
    for (size_t i = 0; i < std::size(faces); ++i) {
        const glm::vec2 corner{7 + 101 * static_cast<float>(i), 31.f + 9 * static_cast<float>(i)};
        const Quad face{.content = faces[i], .box = {corner, corner + glm::vec2(113, 171)}};
        whole.Add(face);
        for (const Quad& part : PartsOf(face)) parts.Add(part);
    }

    // The first time, they are laid while the frame is painted.
    for (int round = 0; round < 2; ++round) {
        laid.Paint(whole, Picture{});
        inParts.Paint(parts, Picture{});
        EXPECT_TRUE(laid == inParts) << "in round " << round;
    }
}

// A collage is laid as soon as each of its layers is at hand, a few in a frame, and at another size only once that
// size has held for a while, as it does when a resize is over.
TEST_F(PainterTest, ACollageIsLaidOnceItsSizeHasHeld) {
    Typeface typeface;
    Canvas canvas(typeface);
    TextureCache cache(*canvas.renderer, typeface);
    const auto isLaid = [&](const Collage& collage) { return cache.Get(collage) != nullptr; };

    std::vector<Collage> deck;
    for (const char* colour : {"red", "black"}) {
        for (const char* rank : {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) {
            deck.push_back(FaceOf(fmt::format("{}_{}", rank, colour), colour == std::string("red") ? "heart" : "club"));
        }
    }
    const auto laidNow = std::ranges::count_if(deck, isLaid);
    EXPECT_GT(laidNow, 8);
    EXPECT_LT(laidNow, std::ssize(deck));
    cache.EndFrame();
    EXPECT_TRUE(std::ranges::all_of(deck, isLaid));
    cache.EndFrame();

    Collage larger = deck[0];
    for (Collage::Layer& layer : larger.layers) {
        layer.artwork.width += layer.artwork.width / 4;
        layer.artwork.height += layer.artwork.height / 4;
        layer.left += layer.left / 4;
        layer.top += layer.top / 4;
    }
    larger.width = larger.layers[0].artwork.width;
    larger.height = larger.layers[0].artwork.height;
    int frames = 0;
    for (; !isLaid(larger) && frames < 100; ++frames) cache.EndFrame();
    EXPECT_GE(frames, 10);
    EXPECT_LT(frames, 100);

    const Collage flawed = FaceOf("a_red", "heart", true);
    for (int frame = 0; frame < 20; ++frame, cache.EndFrame()) EXPECT_FALSE(isLaid(flawed));
}

}  // namespace
}  // namespace Desktop
