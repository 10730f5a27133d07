// The whole FreeCell program in a test: its start-up, its scenes and the local services, in a window without a
// display, with touches at card positions and a check that the picture on screen agrees with the game.
#pragma once

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "cardgame/ui/device_screen.h"
#include "framework/type_collector.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/table/freecell_game_controller.h"
#include "freecell/table/freecell_scene.h"
#include "platform/scene/camera.h"
#include "platform/services/local/local_ads_network.h"
#include "platform/services/local/local_services.h"
#include "support/harness.h"

namespace Solitaire::FreeCell {

class FreeCellGame : public Testing::Harness {
public:
    static constexpr const char* kSaveFileName = "FreeCellSave.data";

    FreeCellGame() {
        GameCore::TypeCollector::Load(FreeCellTypes());
        _services.emplace(Platform::LocalServices::Options{});
        Object& watcher = Object::Create("Screen watcher");
        watcher.KeepAcrossScenes();
        watcher.Add<DeviceScreen>();
    }

    ~FreeCellGame() override { _adsNetwork.reset(); }

    // Runs the start-up to the table.
    void Start() {
        AddScenes(world);
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    // Loads the table afresh from what is on disk, as the next start of the program would find it.
    void ReloadTable() {
        world.LoadScene(kGameSceneName);
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    FreeCellGameController* Controller() const { return world.Find<FreeCellGameController>(); }
    FreeCellGameController& Game() const { return *Controller(); }
    FreeCellGameData& Data() const { return Game().GameHub().GameData(); }
    const FreeCellGameSharedData& Shared() const { return Game().SharedData(); }
    const FreeCellVisualHelper& Layout() const { return *Shared().visualHelper; }

    // Until every animation has landed, the automatic moves included.
    void Settle() {
        RunUntil([&] { return !Shared().animController.IsPlaying() && !Shared().tableauLock.HasAnyLock(); });
        RunSeconds(0.5);
    }

    glm::vec2 OnScreen(glm::vec3 world) const { return Platform::Camera::Main().WorldToScreen(glm::vec2(world)); }
    // A touch on the strip of the card that shows, near the top edge.
    glm::vec2 CardOnScreen(int cardId) const {
        return OnScreen(Shared().RendererOf(cardId).Owner().Position()) +
               glm::vec2(0, Platform::Camera::Main().PixelsPerUnit() * Layout().cardSize.y * 0.42f);
    }

    // Where a card dropped on the pile lands: on its top card, or on its marker when it is empty.
    glm::vec3 DropPoint(int pileId) const {
        const CardCollection& pile = Data().Pile(pileId);
        if (FreeCellConstant::IsFinishedPile(pileId)) return Layout().FinishedPos(pileId - 20, 0);
        if (FreeCellConstant::IsFreeCellPile(pileId)) return Layout().FreeCellPos(pileId - 10, 0);
        if (pile.IsEmpty()) return Layout().CardPosInTableau(Data(), pileId, 0);
        return Shared().RendererOf(pile.Last().id).Owner().Position();
    }

    void TapCard(int cardId) { Harness::Tap(CardOnScreen(cardId)); }
    void DragCard(int cardId, int toPileId) { Drag(CardOnScreen(cardId), OnScreen(DropPoint(toPileId))); }

    // The id of a card written as "3D" or "TC".
    int CardNamed(std::string_view name) const {
        for (const Card& card : Data().cardMap) {
            const std::string text =
                fmt::format("{}{}", RankConverter::Convert(card.rank), "CDHS"[static_cast<int>(card.suit)]);
            if (text == name) return card.id;
        }
        throw std::invalid_argument(fmt::format("no card {}", name));
    }

    // What differs between the settled picture and the game, one line for each card that is wrong.
    std::vector<std::string> PictureVersusGame() const {
        std::vector<std::string> faults;
        const FreeCellGameSharedData& shared = Shared();
        const auto check = [&](const CardCollection& pile, int index, bool isShown) {
            const Card& card = pile.CardAt(index);
            const CardRenderer& renderer = shared.RendererOf(card.id);
            const glm::vec3 at = renderer.Owner().Position();
            const glm::vec3 wanted = Layout().PositionOf(card.id);
            if (glm::length(at - wanted) > 1e-3f) {
                faults.push_back(
                    fmt::format("card {} of pile {} at ({:.3f}, {:.3f}, {:.1f}), not ({:.3f}, {:.3f}, {:.1f})", card.id,
                                pile.Id(), at.x, at.y, at.z, wanted.x, wanted.y, wanted.z));
            }
            if (!renderer.IsReveal()) faults.push_back(fmt::format("card {} lies face down", card.id));
            if (renderer.Owner().IsActive() != isShown) {
                faults.push_back(
                    fmt::format("card {} of pile {} is {}", card.id, pile.Id(), isShown ? "hidden" : "shown"));
            }
            if (renderer.IsMoving()) faults.push_back(fmt::format("card {} is still moving", card.id));
        };
        const FreeCellGameData& data = Data();
        for (const CardCollection& pile : data.tableauPiles) {
            for (int i = 0; i < pile.Count(); ++i) check(pile, i, true);
        }
        for (const CardCollection& pile : data.freeCells) {
            for (int i = 0; i < pile.Count(); ++i) check(pile, i, true);
        }
        for (const CardCollection& pile : data.finishedPiles) {
            for (int i = 0; i < pile.Count(); ++i) check(pile, i, i == pile.Count() - 1);
        }
        if (shared.tableauLock.HasAnyLock()) faults.push_back("a pile is still locked");
        if (shared.selectingCardCollection) faults.push_back("a run is still held");
        return faults;
    }

private:
    std::optional<Platform::LocalServices> _services;
    std::optional<Platform::LocalAdsNetwork> _adsNetwork{std::in_place};
};

}  // namespace Solitaire::FreeCell
