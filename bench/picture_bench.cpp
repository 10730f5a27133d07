#include <cstdlib>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cardgame/board/board_builders.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/window.h"
#include "scratch_folder.h"
#include "support/table_services.h"
#include "table/hud.h"

namespace {

using namespace Solitaire;

// Two decks face up at the size of Spider's, under the control bars, on the software renderer. Each benchmark makes
// its own, which is gone before the next one needs a world.
struct Table {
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
        for (int i = 0; i < 104; ++i) {
            auto& card = TemplateOf<CardRenderer>("Card").Instantiate();
            card.UpdateSprites(
                Locator<ThemeManager>::Instance()->GetCardSprites({Suit(i % 4), Rank(i % 13 + 1), true}));
            card.SetBaseScale(0.67f);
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
        for (int frame = 0; frame < 3; ++frame) window.Step(world);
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

void FrameOf104MovingCards(benchmark::State& state) {
    Table table;
    table.Scatter(1);
    const int64_t paintedBefore = table.window.PaintedFrames();
    for (auto _ : state) table.window.Step(table.world);
    if (table.window.PaintedFrames() - paintedBefore != state.iterations()) state.SkipWithError("A frame was skipped");
}
BENCHMARK(FrameOf104MovingCards)->Unit(benchmark::kMillisecond);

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
