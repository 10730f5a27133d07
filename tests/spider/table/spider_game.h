// The whole Spider program in a test: its start-up, its scenes and the local services, in a window without a display,
// with touches at card positions and a check that the picture on screen agrees with the game.
#pragma once

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "cardgame/ui/device_screen.h"
#include "framework/type_collector.h"
#include "platform/scene/camera.h"
#include "platform/services/local/local_ads_network.h"
#include "platform/services/local/local_services.h"
#include "platform/ui/text.h"
#include "spider/rules/spider_types.h"
#include "spider/table/spider_game_controller.h"
#include "spider/table/spider_scene.h"
#include "spider/table/spider_ui_controller.h"
#include "support/harness.h"

namespace Solitaire::Spider {

class SpiderGame : public Testing::Harness {
public:
    SpiderGame() {
        GameCore::TypeCollector::Load(SpiderTypes());
        _services.emplace(Platform::LocalServices::Options{});
        Object& watcher = Object::Create("Screen watcher");
        watcher.KeepAcrossScenes();
        watcher.Add<DeviceScreen>();
    }

    ~SpiderGame() override { _adsNetwork.reset(); }

    // Runs the start-up to the consent dialog, or to the table when consent was given before.
    void Start() {
        AddScenes(world);
        RunUntil([&] { return IsShown("gdpr_accept") || Controller(); });
        if (IsShown("gdpr_accept")) Tap("gdpr_accept");
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    // Loads the table afresh from what is on disk, as the next start of the program would find it.
    void ReloadTable() {
        world.LoadScene(kGameSceneName);
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    SpiderGameController* Controller() const { return world.Find<SpiderGameController>(); }
    SpiderGameController& Game() const { return *Controller(); }
    SpiderGameData& Data() const { return Game().GameHub().GameData(); }
    const SpiderGameSharedData& Shared() const { return Game().SharedData(); }

    // Until every animation has landed.
    void Settle() {
        RunUntil([&] { return !Shared().animController.IsPlaying() && !Shared().tableauLock.HasAnyLock(); });
        RunSeconds(0.5);
    }

    glm::vec2 OnScreen(glm::vec3 world) const { return Platform::Camera::Main().WorldToScreen(glm::vec2(world)); }
    glm::vec2 CardOnScreen(int cardId) const {
        return OnScreen(Shared().RendererOf(cardId).Owner().Position()) +
               glm::vec2(0, Platform::Camera::Main().PixelsPerUnit() * Shared().visualHelper->cardSize.y * 0.42f);
    }

    void TapCard(int cardId) { Harness::Tap(CardOnScreen(cardId)); }
    void DragCard(int cardId, int toColumn) {
        const CardCollection& column = Data().tableauPiles.at(static_cast<size_t>(toColumn));
        const glm::vec3 target = column.IsEmpty() ? Shared().visualHelper->CardPosInTableau(Data(), toColumn, 0)
                                                  : Shared().RendererOf(column.Last().id).Owner().Position();
        Drag(CardOnScreen(cardId), OnScreen(target));
    }
    void TapStock() {
        const CardCollection* stock = nullptr;
        for (const CardCollection& pile : Data().dealPiles) {
            if (!pile.IsEmpty()) stock = &pile;
        }
        Harness::Tap(OnScreen(Shared().RendererOf(stock->Last().id).Owner().Position()));
    }

    // What differs between the settled picture and the game, one line for each card or label that is wrong.
    std::vector<std::string> PictureVersusGame() const {
        std::vector<std::string> faults;
        const SpiderGameData& data = Data();
        const SpiderGameSharedData& shared = Shared();
        const auto check = [&](const CardCollection& pile, int index, bool isShown) {
            const Card& card = pile.CardAt(index);
            const CardRenderer& renderer = shared.RendererOf(card.id);
            const glm::vec3 at = renderer.Owner().Position();
            const glm::vec3 wanted = shared.visualHelper->PositionOf(card.id);
            if (glm::length(at - wanted) > 1e-3f) {
                faults.push_back(
                    fmt::format("card {} of pile {} at ({:.3f}, {:.3f}, {:.1f}), not ({:.3f}, {:.3f}, {:.1f})", card.id,
                                pile.Id(), at.x, at.y, at.z, wanted.x, wanted.y, wanted.z));
            }
            if (renderer.IsReveal() != card.isReveal)
                faults.push_back(fmt::format("card {} shows the wrong face", card.id));
            if (renderer.Owner().IsActive() != isShown) {
                faults.push_back(
                    fmt::format("card {} of pile {} is {}", card.id, pile.Id(), isShown ? "hidden" : "shown"));
            }
            if (renderer.IsMoving()) faults.push_back(fmt::format("card {} is still moving", card.id));
        };
        for (const CardCollection& pile : data.tableauPiles) {
            for (int i = 0; i < pile.Count(); ++i) check(pile, i, true);
        }
        for (const CardCollection& pile : data.dealPiles) {
            for (int i = 0; i < pile.Count(); ++i) check(pile, i, i == pile.Count() - 1);
        }
        for (const CardCollection& pile : data.finishedPiles) {
            for (int i = 0; i < pile.Count(); ++i) check(pile, i, i == 0);
        }
        const std::string score = fmt::format("Score {}", data.score);
        if (shared.uiController->textScore->GetText() != score) {
            faults.push_back(
                fmt::format("the label says \"{}\", not \"{}\"", shared.uiController->textScore->GetText(), score));
        }
        if (shared.tableauLock.HasAnyLock()) faults.push_back("a column is still locked");
        return faults;
    }

private:
    std::optional<Platform::LocalServices> _services;
    std::optional<Platform::LocalAdsNetwork> _adsNetwork{std::in_place};
};

}  // namespace Solitaire::Spider
