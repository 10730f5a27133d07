// A seeded player that does anything a person could do to a whole game program, at random and fast: it taps whatever
// control the live interface shows (found by walking the scene, so a new button is played as soon as it exists),
// drags and taps cards and piles, turns the wheel, presses the back key and turns the window between the shapes the
// game is made for. Every so often it closes what is open, lets the cards land and looks: nothing thrown, no pile left
// locked, no dialog that its buttons cannot close, the picture is the game, and the scene does not keep growing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "cardgame/ui/base_bottom_dialog.h"
#include "cardgame/ui/base_dialog.h"
#include "platform/core/application.h"
#include "platform/scene/screen.h"
#include "platform/tween/player.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/table_program.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its header does not come with every compiler package.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Testing {

// How much the heap holds now.
inline int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

// A copy of the assets, by links, whose ads are switched on and may show at once: the shipped text with its switch on
// and the conditions that hold ads back in a player's first day or session off. Returns the folder, for
// Application::SetAssetsPath.
inline Files::Path AssetsWithAdsOn(const Files::Path& from, const Files::Path& to) {
    std::filesystem::create_directories(to / "config");
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().filename() != "config")
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator(from / "config")) {
        if (entry.path().filename() != "ads.json")
            std::filesystem::create_symlink(entry.path(), to / "config" / entry.path().filename());
    }
    nlohmann::ordered_json ads = nlohmann::ordered_json::parse(Files::Read(from / "config/ads.json"));
    ads["enable"] = true;
    for (auto& condition : ads["interstitialGlobalConditions"]) condition["enable"] = false;
    for (auto& placement : ads["interstitialPlacements"]) {
        for (auto& condition : placement["conditions"]) {
            if (condition["$type"] != "GameCore.PlacementCondition") condition["enable"] = false;
        }
    }
    Files::Write(to / "config/ads.json", ads.dump(2));
    return to;
}

template <class Program>
class RandomPlayer {
public:
    RandomPlayer(Program& program, unsigned seed) : _program(program), _random(seed) {}

    // A touch that only the game has, such as Spider's stock.
    std::function<void(std::mt19937&)> ownMove = [](std::mt19937&) {};
    // A drag of any card to any pile, legal or not.
    std::function<void(std::mt19937&)> anyDrag = [](std::mt19937&) {};
    // What else covers the table and must be closed before a look, such as a replay.
    std::function<std::vector<Platform::Object*>()> ownOverlays = [] { return std::vector<Platform::Object*>{}; };

    // Plays for at least so many frames, looking every `lookEvery`, and returns one line for each fault, each with the
    // frame it was seen at.
    std::vector<std::string> Play(int64_t frames, int64_t lookEvery) {
        const int64_t end = _program.framesRun + frames;
        int64_t nextLook = _program.framesRun + lookEvery;
        while (_program.framesRun < end && _faults.size() < 20) {
            try {
                Step();
            } catch (const std::exception& error) {
                Fault(fmt::format("the player's touch failed: {}", error.what()));
            }
            if (_program.framesRun >= nextLook) {
                Look();
                nextLook = _program.framesRun + lookEvery;
            }
        }
        Look();
        CheckGrowth();
        return _faults;
    }

    // One line for each look: frame, scene objects, animations, heap.
    std::string Figures() const {
        std::string text;
        for (const Sample& sample : _samples) {
            text += fmt::format("{} {} {} {}\n", sample.frame, sample.objects, sample.animations, sample.heap);
        }
        return text;
    }

private:
    struct Sample {
        int64_t frame;
        int objects;
        int animations;
        int64_t heap;
    };

    // The first fault comes with the touches that led to it.
    void Fault(std::string what) {
        std::string line = fmt::format("at frame {}: {}", _program.framesRun, what);
        if (_faults.empty()) {
            for (const std::string& touch : _recent) line += "\n    after " + touch;
        }
        _faults.push_back(std::move(line));
    }

    void Note(std::string touch) {
        if (_recent.size() == 24) _recent.erase(_recent.begin());
        _recent.push_back(fmt::format("{}: {}", _program.framesRun, std::move(touch)));
    }

    unsigned Below(size_t count) { return count ? static_cast<unsigned>(_random() % count) : 0; }

    void Step() {
        static constexpr int kWeights[] = {30, 12, 15, 6, 5, 3, 1, 3, 2, 2, 2, 1};
        std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
        const auto& hints = _program.Data().hintScoreDatas;
        const int kind = pick(_random);
        static constexpr const char* kKinds[] = {"control",  "any drag",  "hint drag", "card tap",
                                                 "own move", "back",      "shape",     "point tap",
                                                 "wheel",    "any swipe", "wait",      "best moves"};
        Note(kKinds[kind]);
        switch (kind) {
            case 0: TapAnyControl(); break;
            case 1: anyDrag(_random); break;
            case 2:
                if (!hints.empty()) {
                    const auto& hint = hints[Below(hints.size())];
                    _program.DragCard(hint.subCardCollection.cardId, hint.toCollectionId);
                }
                break;
            case 3:
                if (!_program.Data().cardMap.empty()) {
                    _program.TapCard(static_cast<int>(Below(_program.Data().cardMap.size())));
                }
                break;
            case 4: ownMove(_random); break;
            case 5: _program.PressBackKey(); break;
            case 6: {
                static constexpr glm::ivec2 kShapes[] = {{360, 780},  {540, 960},  {768, 1024},
                                                         {1024, 768}, {1280, 720}, {1920, 1080}};
                const glm::ivec2 shape = kShapes[Below(std::size(kShapes))];
                _program.Resize(shape.x, shape.y);
                break;
            }
            case 7: _program.Tap(AnyPoint()); break;
            case 8:
                _program.MoveTo(AnyPoint());
                _program.TurnWheel(static_cast<float>(static_cast<int>(Below(7)) - 3));
                break;
            case 9: _program.Drag(AnyPoint(), AnyPoint()); break;
            case 10: _program.RunSeconds(1 + Below(6)); break;
            case 11: PlayBestMoves(); break;
        }
        _program.RunFrames(static_cast<int>(Below(6)));
    }

    glm::vec2 AnyPoint() {
        const glm::vec2 size = Screen::Size();
        return {static_cast<float>(Below(static_cast<size_t>(size.x))),
                static_cast<float>(Below(static_cast<size_t>(size.y)))};
    }

    // The best move, again and again, as a player who means to win would; it is how the win comes into play.
    void PlayBestMoves() {
        for (int move = 0; move < 40; ++move) {
            const auto& hints = _program.Data().hintScoreDatas;
            if (hints.empty() || !Overlays().empty()) return;
            _program.DragCard(hints.front().subCardCollection.cardId, hints.front().toCollectionId);
            _program.RunFrames(static_cast<int>(Below(20)));
        }
    }

    // Every control in the live interface that a tap could reach, scrolled to if need be.
    std::vector<Platform::Object*> Controls(const Platform::Object* under = nullptr) const {
        std::vector<Platform::Object*> found;
        const std::function<void(Platform::Object&)> walk = [&](Platform::Object& object) {
            if (!object.IsActive()) return;
            const auto* control = object.Find<Platform::UI::Control>();
            if (control && control->IsEnabled() && control->IsInteractable() &&
                !object.Find<Platform::UI::ScrollView>()) {
                const auto* list = object.FindInParents<Platform::UI::ScrollView>();
                if (_program.IsWithinReach(object) || (list && _program.IsWithinReach(list->Owner()))) {
                    found.push_back(&object);
                }
            }
            for (const auto& child : object.Children()) walk(*child);
        };
        if (under) {
            walk(const_cast<Platform::Object&>(*under));
        } else {
            for (const auto& root : _program.world.Roots()) walk(*root);
        }
        return found;
    }

    void TapAnyControl() {
        const std::vector<Platform::Object*> controls = Controls();
        if (controls.empty()) return;
        Platform::Object& control = *controls[Below(controls.size())];
        Note("control " + control.name);
        if (control.Find<Platform::UI::Slider>()) {
            const Platform::Box box = Platform::UI::RectTransform::Of(control).OnScreen().box;
            const float along = static_cast<float>(Below(101)) / 100;
            _program.Drag(box.Centre(), {box.min.x + along * box.Size().x, box.Centre().y});
        } else {
            TapIfWithinReach(control);
        }
    }

    // A list may have scrolled the control under a bar or out of the window; that is no fault of the game's.
    void TapIfWithinReach(const Platform::Object& control) {
        try {
            _program.Tap(control);
        } catch (const std::runtime_error& error) {
            if (!std::string_view(error.what()).ends_with("out of reach")) throw;
        }
    }

    // The dialogs, sheets, ad panels and the game's own overlays that are open, in the order of the scene.
    std::vector<Platform::Object*> Overlays() const {
        std::vector<Platform::Object*> found;
        const std::function<void(Platform::Object&)> walk = [&](Platform::Object& object) {
            if (!object.IsActive()) return;
            if (object.Find<Solitaire::BaseDialog>() || object.Find<Solitaire::BaseBottomDialog>() ||
                object.name == "TestAd") {
                found.push_back(&object);
                return;
            }
            for (const auto& child : object.Children()) walk(*child);
        };
        for (const auto& root : _program.world.Roots()) walk(*root);
        for (Platform::Object* own : ownOverlays()) found.push_back(own);
        return found;
    }

    static bool IsOpen(const Platform::Handle<Platform::Object>& overlay) {
        return overlay && overlay->IsActiveInHierarchy();
    }

    // Closes what is open, the frontmost first: by the back key, or else by each of its buttons in turn. One that
    // neither closes is stuck.
    void CloseOverlays() {
        for (int round = 0; round < 12; ++round) {
            _program.RunSeconds(1);
            const std::vector<Platform::Object*> open = Overlays();
            if (open.empty()) return;
            const Platform::Handle<Platform::Object> overlay = open.back();
            const std::string name = overlay->name;
            Note("closing " + name);
            _program.PressBackKey();
            _program.RunSeconds(1);
            for (size_t i = 0; IsOpen(overlay); ++i) {
                const std::vector<Platform::Object*> buttons = Controls(overlay.Get());
                if (i >= buttons.size()) {
                    Fault(fmt::format("\"{}\" stays open whatever is pressed", name));
                    return;
                }
                TapIfWithinReach(*buttons[i]);
                _program.RunSeconds(1);
            }
        }
        Fault("dialogs keep opening one another");
    }

    static int CountObjects(const Platform::Object& object) {
        int count = 1;
        for (const auto& child : object.Children()) count += CountObjects(*child);
        return count;
    }

    void Look() {
        try {
            CloseOverlays();
            _program.Settle();
        } catch (const std::exception& error) {
            Fault(fmt::format("the table does not come to rest: {}", error.what()));
        }
        for (const std::string& line : _program.TakeExceptions()) Fault("logged: " + line);
        // The sandbox keeps what is logged until it is asked; over a long game that alone would look like a leak.
        for (const auto level : {Log::Level::Info, Log::Level::Warning, Log::Level::Error}) _program.TakeLog(level);
        for (const std::string& line : _program.PictureVersusGame()) Fault(line);

        // The hint's lit copies are a pool that grows to the longest run hinted, which may come late in a game: they
        // are counted on their own, and may never outnumber a suit.
        int objects = 0;
        for (const auto& root : _program.world.Roots()) {
            if (root->name != "HintCards") {
                objects += CountObjects(*root);
            } else if (root->Children().size() > 13) {
                Fault(fmt::format("the hint keeps {} copies of cards", root->Children().size()));
            }
        }
        _samples.push_back({_program.framesRun, objects, Tween::AliveCount(), HeapInUse()});
        // A long game shows how far it has come.
        fmt::print(stderr, "[Random play] frame {}: {} objects, {} animations, {} bytes\n", _samples.back().frame,
                   objects, _samples.back().animations, _samples.back().heap);
    }

    // Growth is steady when the least of the second half of the looks is above the most of the first, leaving out the
    // first quarter, in which sheets and dialogs are still being built the first time they open.
    void CheckGrowth() {
        const size_t warmUp = _samples.size() / 4, half = (_samples.size() - warmUp) / 2;
        if (half < 4) return;
        const auto first = std::span(_samples).subspan(warmUp, half), last = std::span(_samples).last(half);
        const auto grew = [&](auto member, int64_t slack) {
            const auto most = std::ranges::max(first, {}, member), least = std::ranges::min(last, {}, member);
            return std::invoke(member, least) > std::invoke(member, most) + slack;
        };
        if (grew(&Sample::objects, 0)) Fault(fmt::format("the scene grows:\n{}", Figures()));
        if (grew(&Sample::animations, 0)) Fault(fmt::format("the animations pile up:\n{}", Figures()));
        if (grew(&Sample::heap, 4 << 20)) Fault(fmt::format("the heap grows:\n{}", Figures()));
    }

    Program& _program;
    std::mt19937 _random;
    std::vector<std::string> _faults;
    std::vector<std::string> _recent;
    std::vector<Sample> _samples;
};

// How many frames a random game plays: a short form unless SOLITAIRE_RANDOM_FRAMES asks for more.
inline int64_t RandomPlayFrames(int64_t shortForm) {
    const char* frames = std::getenv("SOLITAIRE_RANDOM_FRAMES");
    return frames ? std::stoll(frames) : shortForm;
}

// A case of random play: the player's seed, and whether the ads are on.
struct RandomGame {
    unsigned seed;
    bool adsOn;
};

// A whole program for one case of random play; `StartTheCase` starts it with the ads on when the case asks.
template <class Program>
class RandomPlayTest : public Program, public testing::WithParamInterface<RandomGame> {
public:
    ~RandomPlayTest() override { std::filesystem::remove_all(_assets); }

protected:
    void StartTheCase() {
        if (this->GetParam().adsOn) Application::SetAssetsPath(AssetsWithAdsOn(ASSETS_FOLDER, _assets));
        this->Start();
    }

private:
    const Files::Path _assets = this->folder.string() + "-assets";
};

// "AdsOn2", for the test's name.
inline std::string NameOfRandomGame(const testing::TestParamInfo<RandomGame>& info) {
    return fmt::format("{}{}", info.param.adsOn ? "AdsOn" : "AdsOff", info.param.seed);
}

}  // namespace Testing
