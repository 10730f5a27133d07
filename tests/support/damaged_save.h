// What a damaged saved game must come to, in either game: a game that loads and takes its best move and the undo of
// it, or a warning and no game.
#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cardgame/pipeline/game_actions.h"
#include "support/sandbox.h"

namespace Testing {

// Rig is the game's rig, which loads from its own file in the sandbox's folder. Counts the saves that loaded.
template <class Rig>
void PlayDamagedSave(Sandbox& sandbox, const std::string& text, int& loaded) {
    Files::Write(sandbox.folder / Rig::kFileName, text);
    Rig rig;
    if (!rig.Load()) {
        ASSERT_THAT(sandbox.TakeWarnings(), testing::Not(testing::IsEmpty()));
        return;
    }
    ++loaded;
    ASSERT_NE(rig.Game().GameState, Solitaire::GameState::NotInitialized);
    const auto hints = rig.Game().hintScoreDatas;
    if (!hints.empty()) {
        ASSERT_TRUE(rig.template Send<Solitaire::DragCardAction>(hints.front().subCardCollection,
                                                                 hints.front().toCollectionId));
    }
    ASSERT_TRUE(rig.Undo() || hints.empty());
}

}  // namespace Testing
