// The table playing by itself, for the tests that kill the program at random moments and for anyone who wants to watch
// a long game unattended. Whenever the table is at rest it makes a legal move chosen by its seed, an undo now and
// then, and a new deal when the game is over, out of moves or long enough. It logs each move before making it, with
// the game's version, and the digest of each saved game just before the save replaces the file: whatever moment the
// program is killed at, the save on disk is the last digest logged or the one before.
#pragma once

#include <random>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/scene/component.h"
#include "table/table_game_controller.h"

namespace Solitaire {

class AutoPlayer : public Component {
public:
    explicit AutoPlayer(unsigned seed);

    // The digest logged for a saved game's text; an empty text, a deleted save, has none.
    static size_t Digest(std::string_view savedText);

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnSaving(std::string_view savedText);
    void PlayOneMove(TableGameController& table);

    std::mt19937 _random;
    Handle<TableGameController> _table;
};

}  // namespace Solitaire
