/*
 * Compares what a pool of drawing threads hands back with what the rasteriser draws when called
 * directly. Both tests queue the same short list of artworks. One then takes each of them by its
 * key, in the reverse order, while the other polls for whatever is finished. Either way, an
 * artwork that has been handed over must no longer count as requested.
 */
#include "platform/desktop/raster_pool.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/desktop/rasteriser.h"
#include "support/sandbox.h"

namespace Desktop {
namespace {

using Platform::Artwork;
using Platform::Sprite;

bool IsSamePicture(const SDL_Surface& one, const SDL_Surface& other) {
    if (one.w != other.w || one.h != other.h || one.format->format != other.format->format) return false;
    for (int row = 0; row < one.h; ++row) {
        // Rows are compared one by one, since the pitch may hold padding past the last pixel, and
        // that may differ between equal pictures.
        const auto* a = static_cast<const char*>(one.pixels) + row * one.pitch;
        const auto* b = static_cast<const char*>(other.pixels) + row * other.pitch;
        if (std::memcmp(a, b, one.w * one.format->BytesPerPixel) != 0) return false;
    }
    return true;
}

std::vector<Artwork> SomeArtworks() {
    std::vector<Artwork> artworks;
    for (const char* name : {"ui/panel", "cards/backs/royal", "backgrounds/dusk"}) {
        // Widths of 30, 60 and 90 give heights of 45, 90 and 135, so three names make nine
        // artworks.
        for (int width = 30; width <= 90; width += 30)
            artworks.push_back({Sprite::Load(name), width, width * 3 / 2, 0, 4});
    }
    return artworks;
}

using RasterPoolThreadsTest = Testing::Sandbox;

// Queued, under way, done or never asked for, in whatever order it is taken.
TEST_F(RasterPoolThreadsTest, WhatIsTakenIsWhatTheRasteriserDraws) {
    const std::vector<Artwork> artworks = SomeArtworks();
    RasterPool pool(2);
    for (size_t i = 0; i < artworks.size(); ++i) {
        pool.Request(artworks[i], i % 2 ? RasterPool::Need::Now : RasterPool::Need::Ahead);
    }
    // The first artwork was queued as Ahead, index 0 being even. Asking again as Now must not
    // leave a second raster behind, which the empty TakeFinished() at the end would reveal.
    pool.Request(artworks.front(), RasterPool::Need::Now);

    for (auto artwork = artworks.rbegin(); artwork != artworks.rend(); ++artwork) {
        const RasterPool::Raster raster = pool.Take(*artwork);
        ASSERT_FALSE(raster.error);
        const Surface drawn = Rasterise(*artwork);
        EXPECT_TRUE(IsSamePicture(*raster.surface, *drawn)) << artwork->sprite.Name() << ' ' << artwork->width;
        EXPECT_EQ(raster.isOpaque, IsOpaque(*drawn));
        EXPECT_FALSE(pool.HasRequested(*artwork));
    }
    EXPECT_TRUE(pool.TakeFinished().empty());
}

TEST_F(RasterPoolThreadsTest, WhatIsDoneIsHandedOverOnceAndThenForgotten) {
    const std::vector<Artwork> artworks = SomeArtworks();
    RasterPool pool(3);
    for (const Artwork& artwork : artworks) pool.Request(artwork, RasterPool::Need::Ahead);

    std::vector<Artwork> finished;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The order in which three threads finish is not fixed, so the results are gathered by
    // polling. The deadline turns a lost artwork into a failed comparison instead of an endless
    // loop.
    while (finished.size() < artworks.size() && std::chrono::steady_clock::now() < deadline) {
        for (auto& [artwork, raster] : pool.TakeFinished()) {
            EXPECT_TRUE(raster.surface && !raster.error);
            finished.push_back(artwork);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(finished, testing::UnorderedElementsAreArray(artworks));
    for (const Artwork& artwork : artworks) EXPECT_FALSE(pool.HasRequested(artwork));
}

}  // namespace
}  // namespace Desktop
