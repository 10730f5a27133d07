#include <cstdlib>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bare_blit.h"
#include "cardgame/board/board_builders.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/screen.h"
#include "scratch_folder.h"
#include "support/table_services.h"
#include "table/hud.h"

namespace {

using namespace Solitaire;

// Two decks face up at the size of Spider's, under the control bars, on the software renderer. Each benchmark makes
// its own, which is gone before the next one needs a world.
struct Table {
    static constexpr int kCards = 104;
    static constexpr float kCardScale = 0.67f;

    static Desktop::WindowOptions WithoutDevices() {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Application::SetAssetsPath(Desktop::DefaultAssetsFolder());
        Application::SetTargetFrameRate(60);
        return {.size = {1280, 720}};
    }

    Table() {
        Application::SetPersistentDataPath(Bench::ScratchFolder());
        Testing::ProvideTableServices();
        world.Build([] {
            BuildBoard();
            BuildHud(Object::Create("UI").Add<BaseUIController>());
        });
        for (int i = 0; i < kCards; ++i) {
            auto& card = TemplateOf<CardRenderer>("Card").Instantiate();
            card.UpdateSprites(
                Locator<ThemeManager>::Instance()->GetCardSprites({Suit(i % 4), Rank(i % 13 + 1), true}));
            card.SetBaseScale(kCardScale);
            card.SetReveal(true);
            cards.emplace_back(&card);
        }
    }

    void Scatter(float seconds) {
        for (const auto& card : cards) {
            const auto anywhere = [] { return glm::vec3(Random::Between(-8.5f, 8.5f), Random::Between(-4, 4), 0); };
            card->Owner().SetPosition(anywhere());
            card->DoMove(anywhere(), seconds)->SetEase(Tween::Ease::Linear).SetLoops(seconds > 0 ? Tween::kEndless : 1);
        }
        // Until the faces are laid, a few a frame.
        for (int frame = 0; frame < 8; ++frame) window.Step(world);
    }

    // In pixels, as a card's face is shown.
    glm::ivec2 CardSize() const {
        const glm::vec2 face = Sprite::Load("cards/fronts/shared/front").Size() / Sprite::kUnitsPerWorldUnit;
        return round(face * kCardScale * Platform::Camera::Main().PixelsPerUnit());
    }

    // Until the art that the helper threads draw is all in, and a good many frames have painted nothing.
    void Settle() {
        for (int stillFrames = 0; stillFrames < 30;) {
            const int64_t painted = window.PaintedFrames();
            window.Step(world);
            stillFrames = window.PaintedFrames() == painted ? stillFrames + 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Desktop::Window window{WithoutDevices()};
    Platform::World world;
    std::vector<Handle<CardRenderer>> cards;
};

// Frame for frame with a bare SDL program that blends as many card-sized textures over a background: "bare" is its
// frame, and "x bare" how many of them a frame of the table takes.
void FrameOf104MovingCards(benchmark::State& state) {
    Table table;
    table.Scatter(1);
    Bench::BareBlit bare(Screen::Size(), table.CardSize(), Table::kCards, Application::AssetsPath());
    const int64_t paintedBefore = table.window.PaintedFrames();
    double tableSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double start = Clock::RealTimeSinceStartup();
        table.window.Step(table.world);
        const double middle = Clock::RealTimeSinceStartup();
        bare.Step();
        bareSeconds += Clock::RealTimeSinceStartup() - middle;
        tableSeconds += middle - start;
        state.SetIterationTime(middle - start);
    }
    if (table.window.PaintedFrames() - paintedBefore != state.iterations()) state.SkipWithError("A frame was skipped");
    state.counters["bare ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["x bare"] = tableSeconds / bareSeconds;
}
BENCHMARK(FrameOf104MovingCards)->UseManualTime()->Unit(benchmark::kMillisecond);

// The real loop for ten seconds, with every thread's processor time counted.
void StillTable(benchmark::State& state) {
    Table table;
    table.Scatter(0);
    table.Settle();
    const int64_t framesBefore = Clock::FrameCount();
    const int64_t paintedBefore = table.window.PaintedFrames();
    const double start = Clock::RealTimeSinceStartup();
    const std::clock_t processorStart = std::clock();

    for (auto _ : state) {
        const auto close = [] {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        };
        Tween::Sequence()->AppendInterval(10).AppendCallback(close).Play();
        table.window.Run(table.world);
    }

    const double seconds = Clock::RealTimeSinceStartup() - start;
    state.counters["frames/s"] = (Clock::FrameCount() - framesBefore) / seconds;
    state.counters["painted"] = table.window.PaintedFrames() - paintedBefore;
    state.counters["%core"] = 100.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC / seconds;
}
BENCHMARK(StillTable)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
