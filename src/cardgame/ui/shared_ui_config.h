// The timings and colours of the animations, from assets/ui.json. Times are seconds; a ratio shortens an undo.
#pragma once

#include "cardgame/ui/asset_file.h"

namespace Solitaire {

struct SharedUIConfig {
    // The timings in this group start at zero, so they have no usable length until the file
    // supplies one.
    struct Dialog {
        void MapFields(GameCore::JsonNode& json);

        float dialogScale = 0;  // what a dialog pops from and shrinks to
        float animShowTime = 0;
        float animHideTime = 0;
    };

    struct WinGameDialog {
        void MapFields(GameCore::JsonNode& json);

        Platform::Color oddBGColor{0};
        Platform::Color evenBGColor{0};
        float animCellOffsetX = 0;
        float animCellAppearTime = 0;
        float animStartDelay = 0;
        float animDelayPerCell = 0;
    };

    // Here the timings have working defaults, which stand until a value is mapped over them, but
    // the colours do not and rely on the file.
    struct InGame {
        void MapFields(GameCore::JsonNode& json);

        Platform::Color ColorHintHighlight{0};
        Platform::Color ColorHintDealCardHighlight{0};
        Platform::Color ColorDraggingHighlight{0};
        Platform::Color ColorDealCardFailed{0};

        float NewGameCardMoveTime = 0.267f;
        float NewGameRevealTime = 0.2f;
        float NewGameCardStepTime = 0.02f;
        float NewGameDealMoveTime = 0.3f;
        float NewGameDealStepTime = 0.03f;

        float DealCardMoveTime = 0.4f;
        float DealRevealTime = 0.3f;
        float DealCardStepTime = 0.1f;
        // A ratio below 1 makes the way back quicker: 0.75 of the 0.4 s move is 0.3 s.
        float DealReverseRatio = 0.75f;

        float DragCardFailedTime = 0.2f;

        float TableauCardMoveTime = 0.2f;
        float TableauCardStepTime = 0.01f;
        float TableauReverseRatio = 0.75f;

        float FinishedWaitTime = 0.3f;
        float FinishedCardMoveTime = 0.2f;
        float FinishedCardStepTime = 0.01f;
        float FinishReverseRatio = 0.75f;

        float RevealCardTime = 0.15f;
        float RevealReverseRatio = 0.75f;
    };

    // Makes a separate object on each call and does not affect what Current returns.
    static std::shared_ptr<SharedUIConfig> Load();

    // The one in the service slot.
    static const SharedUIConfig& Current();

    void MapFields(GameCore::JsonNode& json);

    // The groups are held by value, so a reference to one is good only while the whole
    // configuration lives.
    Dialog dialog;
    WinGameDialog winGameDialog;
    InGame inGame;
};

}  // namespace Solitaire
