// The whole Spider program in a test: its start-up, its scenes and the local services, in a window without a display,
// with touches at card positions and a check that the picture on screen agrees with the game.
#pragma once

#include "platform/ui/text.h"
#include "spider/rules/spider_types.h"
#include "spider/table/spider_game_controller.h"
#include "spider/table/spider_scene.h"
#include "spider/table/spider_ui_controller.h"
#include "support/table_program.h"

namespace Solitaire::Spider {

class SpiderGame : public Testing::TableProgram<SpiderGameController> {
public:
    SpiderGame() : TableProgram(SpiderTypes(), kGameSceneName) {}

    // Runs the start-up to the consent dialog, or to the table when consent was given before.
    void Start() {
        AddScenes(world);
        RunUntil([&] { return IsShown("gdpr_accept") || Controller(); });
        if (IsShown("gdpr_accept")) Tap("gdpr_accept");
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    void DragCard(int cardId, int toColumn) override {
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

    // What differs between the settled picture and the game, one line for each card or label that is wrong. A stock
    // pile shows its top card, and a finished pile its first.
    std::vector<std::string> PictureVersusGame() const override {
        std::vector<std::string> faults = CardsVersusGame([](int pileId, int index, int count) {
            if (SpiderConstant::IsDealPile(pileId)) return index == count - 1;
            if (SpiderConstant::IsFinishedPile(pileId)) return index == 0;
            return true;
        });
        const SpiderGameData& data = Data();
        const std::string score = fmt::format("Score {}", data.score);
        if (Shared().uiController->textScore->GetText() != score) {
            faults.push_back(
                fmt::format("the label says \"{}\", not \"{}\"", Shared().uiController->textScore->GetText(), score));
        }
        return faults;
    }
};

}  // namespace Solitaire::Spider
