// The whole FreeCell program in a test: its start-up, its scenes and the local services, in a window without a
// display, with touches at card positions and a check that the picture on screen agrees with the game.
#pragma once

#include "freecell/rules/freecell_types.h"
#include "freecell/table/freecell_game_controller.h"
#include "freecell/table/freecell_scene.h"
#include "support/table_program.h"

namespace Solitaire::FreeCell {

class FreeCellGame : public Testing::TableProgram<FreeCellGameController> {
public:
    static constexpr const char* kSaveFileName = "FreeCellSave.data";

    FreeCellGame() : TableProgram(FreeCellTypes(), kGameSceneName) {}

    // Runs the start-up to the table.
    void Start() {
        AddScenes(world);
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    const FreeCellVisualHelper& Layout() const { return *Shared().visualHelper; }

    // Where a card dropped on the pile lands: on its top card, or on its marker when it is empty.
    glm::vec3 DropPoint(int pileId) const {
        const CardCollection& pile = Data().Pile(pileId);
        if (FreeCellConstant::IsFinishedPile(pileId)) return Layout().FinishedPos(pileId - 20, 0);
        if (FreeCellConstant::IsFreeCellPile(pileId)) return Layout().FreeCellPos(pileId - 10, 0);
        if (pile.IsEmpty()) return Layout().CardPosInTableau(Data(), pileId, 0);
        return Shared().RendererOf(pile.Last().id).Owner().Position();
    }

    void DragCard(int cardId, int toPileId) override { Drag(CardOnScreen(cardId), OnScreen(DropPoint(toPileId))); }

    // The id of a card written as "3D" or "TC".
    int CardNamed(std::string_view name) const {
        for (const Card& card : Data().cardMap) {
            const std::string text =
                fmt::format("{}{}", RankConverter::Convert(card.rank), "CDHS"[static_cast<int>(card.suit)]);
            if (text == name) return card.id;
        }
        throw std::invalid_argument(fmt::format("no card {}", name));
    }

    // What differs between the settled picture and the game, one line for each card that is wrong. A foundation shows
    // only its top card.
    std::vector<std::string> PictureVersusGame() const override {
        return CardsVersusGame([](int pileId, int index, int count) {
            return !FreeCellConstant::IsFinishedPile(pileId) || index == count - 1;
        });
    }
};

}  // namespace Solitaire::FreeCell
