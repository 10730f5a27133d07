// The shipped pictures and sounds, read by the libraries that the game reads them with.
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "cardgame/themes/theme_manager.h"
#include "platform/core/application.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = ASSETS_FOLDER;

json List(const char* name) {
    return json::parse(std::ifstream(kAssets / name));
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    return files;
}

// Two separators in a row give an empty piece between them, so the words passed in must be parted
// by single ones.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

TEST(ArtTest, EveryPictureDrawsSomething) {
    const std::vector<fs::path> files = FilesUnder(kAssets / "art");
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_THAT(files, Not(IsEmpty()));
    for (const fs::path& file : files) {
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"),
                                                                        SDL_RWclose);
        // Width 64 and height 0 let the height follow from the drawing's own proportions. The
        // loader leaves the stream open, so its owner above closes it.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_LoadSizedSVG_RW(stream.get(), 64, 0),
                                                                               SDL_FreeSurface);
        ASSERT_TRUE(picture) << file << ": " << SDL_GetError();
        // Reads the pixels as one run of w * h values of 32 bits, which holds as long as rows have
        // no padding.
        const std::span pixels(static_cast<const uint32_t*>(picture->pixels), picture->w * picture->h);
        EXPECT_GT(std::ranges::count_if(pixels, [&](uint32_t pixel) { return pixel & picture->format->Amask; }), 50)
            << file;
    }
}

TEST(ArtTest, EveryPictureIsAWholeDrawing) {
    Application::SetAssetsPath(kAssets);
    for (const fs::path& file : FilesUnder(kAssets / "art")) {
        // Sprites go by their path under art without the extension: art/icons/help.svg is
        // icons/help.
        const fs::path name = fs::relative(file, kAssets / "art").replace_extension();
        EXPECT_NO_THROW(Platform::Sprite::Load(name.string())) << file;
    }
}

TEST(ArtTest, EverySpriteThatAListNamesExists) {
    std::vector<std::string> sprites = List("badges.json").at("sprites");
    // flatten turns the nested themes into one flat object whose keys are paths such as
    // /cardFronts/0/bigSuits/0/sprite, so the ending of a key tells whether its value names a
    // sprite.
    const json slices = List("slices.json"), themes = List("themes.json").flatten();
    for (const auto& slice : slices.items()) sprites.push_back(slice.key());
    for (const auto& value : themes.items()) {
        if (value.key().ends_with("/sprite") || value.key().ends_with("/front")) sprites.push_back(value.value());
    }
    for (const json& value : List("card.json")) {
        if (value.is_string()) sprites.push_back(value);
    }
    for (const std::string& sprite : sprites) EXPECT_TRUE(fs::exists(kAssets / "art" / (sprite + ".svg"))) << sprite;
}

TEST(ArtTest, EveryFrontCoversAll52Cards) {
    Application::SetAssetsPath(kAssets);
    const auto themes = Solitaire::ThemeManager::Load();
    EXPECT_THAT(themes->CardFrontThemes(), SizeIs(3));
    for (const Solitaire::CardFrontTheme& front : themes->CardFrontThemes()) {
        for (int card = 0; card < 52; ++card) {
            // Counts through ranks 1 to 13 and suits 0 to 3: card 0 is rank 1 of suit 0, and card
            // 51 is rank 51 / 4 + 1 = 13 of suit 3.
            EXPECT_NO_THROW(front.GetCardSprites(Solitaire::Rank(card / 4 + 1), Solitaire::Suit(card % 4)));
        }
    }
}

// The leftmost and rightmost columns of a sprite with solid ink, in card units from the sprite's centre.
std::pair<float, float> InkAcross(const Platform::Sprite& sprite) {
    constexpr float kPixelsPerUnit = 2;
    const float width = sprite.Size().x;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromFile((kAssets / "art" / (sprite.Name() + ".svg")).c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_LoadSizedSVG_RW(stream.get(), static_cast<int>(width * kPixelsPerUnit), 0), SDL_FreeSurface);
    if (!picture) throw std::runtime_error(SDL_GetError());
    // Start values beyond both ends, so that the first solid pixel sets both. A picture without
    // one would return its edges swapped, left at width / 2 and right at -width / 2.
    int left = picture->w, right = -1;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], picture->format, &r, &g, &b, &a);
            // Pixels less than about half opaque, such as the soft rim of a shape, do not count as
            // ink.
            if (a < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // right + 1 is the far edge of the last inked column. For a sprite 40 units wide, drawn 80
    // pixels wide with ink in columns 10 to 69, the result is 10 / 2 - 20 = -15 and 70 / 2 - 20 =
    // 15.
    return {left / kPixelsPerUnit - width / 2, (right + 1) / kPixelsPerUnit - width / 2};
}

// In a window 360 wide a card is 33 pixels across, about 7 card units to the pixel. Every rank, "10" included, keeps a
// margin from the card's left edge and a gap before its small suit that show at that size.
TEST(ArtTest, EveryRankKeepsAMarginAndAGapBeforeItsSuitOnTheNarrowestCards) {
    constexpr float kUnitsPerPixel = 238 / 33.f;
    Application::SetAssetsPath(kAssets);
    const auto themes = Solitaire::ThemeManager::Load();
    for (const Solitaire::CardFrontTheme& front : themes->CardFrontThemes()) {
        for (int card = 0; card < 52; ++card) {
            const auto sprites = front.GetCardSprites(Solitaire::Rank(card / 4 + 1), Solitaire::Suit(card % 4));
            SCOPED_TRACE(front.Id() + " " + sprites.rank.Name() + " " + sprites.smallSuit.Name());
            const float rankAt = sprites.offsets.rank.x * 100, suitAt = sprites.offsets.smallSuit.x * 100;
            const auto [rankLeft, rankRight] = InkAcross(sprites.rank);
            const float suitLeft = InkAcross(sprites.smallSuit).first;
            // A card is 238 units wide with its centre at 0, so its left edge is at -119 and
            // adding 119 measures from there. Two pixels are 2 * 238 / 33, about 14.4 units, and
            // the three of the gap about 21.6.
            EXPECT_GE(rankAt + rankLeft + 119, 2 * kUnitsPerPixel) << "margin";
            EXPECT_GE(suitAt + suitLeft - (rankAt + rankRight), 3 * kUnitsPerPixel) << "gap";
        }
    }
}

// Returns void because the ASSERT macros leave the function with a plain return; a bad clip then
// ends its own check while the caller goes on to the next.
void ExpectCleanClip(const std::string& name) {
    SCOPED_TRACE(name);
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    ASSERT_TRUE(SDL_LoadWAV((kAssets / "sounds" / (name + ".wav")).c_str(), &format, &bytes, &size)) << SDL_GetError();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    ASSERT_EQ(format.format, AUDIO_S16);

    const std::span samples(reinterpret_cast<const int16_t*>(bytes), size / 2);
    const auto peak = [](std::span<const int16_t> part) {
        // The minus and the plus both promote to int, which gives std::max two equal types and
        // lets -32768 become 32768 without overflow.
        return std::max(-std::ranges::min(part), +std::ranges::max(part));
    };
    // Also makes sure that first(2) and last(20) below stay within the clip.
    ASSERT_GT(samples.size(), 1000);
    EXPECT_THAT(peak(samples), AllOf(Gt(3'000), Lt(23'000))) << "inaudible, or without room for a second sound";
    // A clip has to start and end close to silence, as a jump from or to a large sample is heard
    // as a click.
    EXPECT_LT(std::max(peak(samples.first(2)), peak(samples.last(20))), 100) << "clicks";
}

TEST(SoundTest, EveryEffectHasClipsThatNeitherClipNorClick) {
    std::vector<std::string> ids;
    const json effects = List("sounds.json").at("audioInfos");
    for (const json& effect : effects) {
        ids.push_back(effect.at("id"));
        EXPECT_THAT(effect.at("clips"), SizeIs(Ge(effect.at("audioType") == "Random" ? 2 : 1)));
        for (const json& clip : effect.at("clips")) ExpectCleanClip(clip);
    }
    // Pairs the ids off one to one in whatever order, so a missing, extra or repeated id fails.
    EXPECT_THAT(
        ids, UnorderedElementsAreArray(
                 Split("card_pickup card_tap_failed card_drop card_deal card_deal_failed start_finish_pile finish_pile "
                       "out_of_moves win_game win_game_anim_1 generic_button win_game_xp_spawn win_game_xp_fill "
                       "win_game_xp_full win_game_rank_transition_start win_game_rank_transition_burst "
                       "win_game_rank_transition_finish",
                       ' ')));
}

TEST(AssetsTest, PicturesAndSoundsStayUnderFiveMegabytes) {
    uintmax_t bytes = 0;
    for (const char* folder : {"art", "sounds"}) {
        for (const fs::path& file : FilesUnder(kAssets / folder)) bytes += fs::file_size(file);
    }
    EXPECT_LT(bytes, 5'000'000);
}

}  // namespace
