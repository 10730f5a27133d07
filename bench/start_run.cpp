// A game's own start-up and loop, as its program runs them, over a data folder that holds a saved game. A watcher
// notes the moment that the restored table has landed and been painted, lets the table settle for a while, and then
// counts the processor time of every thread while the table stands still for a few seconds more. Last it opens the
// themes sheet, and notes the longest time between two frames while it slides in: in the paced loop, work that other
// threads do ahead of need has the time that it has in play.

#include <chrono>
#include <iostream>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "apps/launch/launch.h"
#include "framework/runner.h"
#include "framework/type_collector.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/table/freecell_game_controller.h"
#include "freecell/table/freecell_scene.h"
#include "platform/core/clock.h"
#include "platform/scene/screen.h"
#include "platform/ui/rect_transform.h"
#include "program_runs.h"
#include "spider/rules/spider_types.h"
#include "spider/solver/solver_commands.h"
#include "spider/table/debug_commands.h"
#include "spider/table/spider_game_controller.h"
#include "spider/table/spider_scene.h"
#include "table_runs.h"

namespace Bench {
namespace {

using namespace Solitaire;

constexpr double kSettlingSeconds = 11;  // and so the sound device, quiet since the landing, has been closed
constexpr double kStillSeconds = 5;
constexpr double kSlidingSeconds = 1;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const Object* Named(const Object& object, const std::string& name) {
    if (object.name == name && object.IsActive()) return &object;
    for (const auto& child : object.Children()) {
        if (const Object* found = Named(*child, name)) return found;
    }
    return nullptr;
}

// As a quick click of the mouse on the middle of the object.
void Click(const std::string& name) {
    const Object* target = nullptr;
    for (const auto& root : Platform::World::Current().Roots()) target = target ? target : Named(*root, name);
    if (!target) throw std::runtime_error("No " + name + " to click");
    const glm::vec2 middle = Platform::UI::RectTransform::Of(*target).OnScreen().box.Centre();
    const int x = static_cast<int>(middle.x);
    const int y = static_cast<int>(Screen::Size().y - middle.y);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <class Controller>
class TableWatcher final : public Component {
public:
    void OnLateFrame() override {
        switch (_phase) {
            case Phase::Restoring: {
                Clock::WakeNextFrame();
                const Controller* game = Platform::World::Current().Find<Controller>();
                if (!game || game->GameHub().GameData().GameState == GameState::NotInitialized ||
                    game->SharedData().animController.IsPlaying() || game->SharedData().tableauLock.HasAnyLock()) {
                    return;
                }
                std::cout << "restored.seed " << game->GameHub().GameData().seed << "\nrestored.version "
                          << game->GameHub().GameData().Version << '\n';
                // Once this frame has been painted.
                GameCore::Runner::CallOnMainThread([] { std::cout << "restored_at " << Now() << std::endl; });
                _phase = Phase::Settling;
                _since = Now();
                return;
            }
            case Phase::Settling:
                if (Now() - _since < kSettlingSeconds) return WakeAfter(kSettlingSeconds);
                _phase = Phase::Still;
                _since = Now();
                _processorSince = ProcessorSeconds();
                _framesSince = Clock::FrameCount();
                return;
            case Phase::Still: {
                const double seconds = Now() - _since;
                if (seconds < kStillSeconds) return WakeAfter(kStillSeconds);
                std::cout << "still.core_percent " << 100 * (ProcessorSeconds() - _processorSince) / seconds
                          << "\nstill.frames_per_second " << (Clock::FrameCount() - _framesSince) / seconds
                          << std::endl;
                Click("theme");
                _phase = Phase::OpeningThemes;
                _since = _lastFrame = Now();
                return;
            }
            case Phase::OpeningThemes: {
                Clock::WakeNextFrame();  // every frame of the slide, and the still ones after it
                const double now = Now();
                _longestGap = std::max(_longestGap, now - std::exchange(_lastFrame, now));
                if (now - _since < kSlidingSeconds) return;
                std::cout << "themes_sheet.longest_gap_ms " << 1000 * _longestGap << std::endl;
                SDL_Event quit{.type = SDL_QUIT};
                SDL_PushEvent(&quit);
                _phase = Phase::Done;
                return;
            }
            case Phase::Done: return;
        }
    }

private:
    enum class Phase { Restoring, Settling, Still, OpeningThemes, Done };

    // A table at rest runs no frame that nobody has asked for.
    void WakeAfter(double seconds) const { Clock::WakeBy(Clock::Time() + seconds - (Now() - _since)); }

    Phase _phase = Phase::Restoring;
    double _since = 0;
    double _lastFrame = 0;
    double _longestGap = 0;
    double _processorSince = 0;
    int64_t _framesSince = 0;
};

template <class Controller>
void Watch() {
    Object& watcher = Object::Create("Bench watcher");
    watcher.KeepAcrossScenes();
    watcher.Add<TableWatcher<Controller>>();
}

// As each game's main() has it, with the watcher added.
Game SpiderProgram() {
    return {"spider", "Spider Solitaire", "brand/spider_icon", [](Platform::World& world) {
                GameCore::TypeCollector::Load(Spider::SpiderTypes());
                GameCore::TypeCollector::Load(Spider::Solver::SolverCommandTypes());
                GameCore::TypeCollector::Load(Spider::DebugCommands::DebugCommandTypes());
                Watch<Spider::SpiderGameController>();
                Spider::AddScenes(world);
            }};
}

Game FreeCellProgram() {
    return {"freecell", "FreeCell Solitaire", "brand/freecell_icon", [](Platform::World& world) {
                GameCore::TypeCollector::Load(FreeCell::FreeCellTypes());
                Watch<FreeCell::FreeCellGameController>();
                FreeCell::AddScenes(world);
            }};
}

}  // namespace

void StartProgram(const std::string& game, const std::filesystem::path& dataFolder) {
    const Game program = game == "spider" ? SpiderProgram() : FreeCellProgram();
    if (game != "spider" && game != "freecell") throw std::invalid_argument("No game " + game);
    const std::string folder = dataFolder.string();
    const std::string size = fmt::format("{}x{}", WindowSize().x, WindowSize().y);
    const char* arguments[] = {program.name.c_str(), "--data-dir", folder.c_str(), "--size", size.c_str()};
    const int exitCode = Launch(program, std::size(arguments), arguments);
    std::cout << "exit_code " << exitCode << "\npeak_mb " << PeakResidentMegabytes() << '\n';
}

}  // namespace Bench
