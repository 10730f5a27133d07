// Plays the stored solution of the deal on a board of its own, step by step, with play, pause, next, previous, speed
// and quit in its own bar. It shares no game with the table, and saves nothing.
//
// While it is open it takes every touch and the back key, so that nothing reaches the table hidden behind it; the back
// key quits, as the quit button does. A solution that cannot be played on the deal is never shown: the replay then
// closes in the next frame, and the table is as it was.
#pragma once

#include <memory>
#include <vector>

#include "cardgame/ui/device_screen.h"
#include "spider/table/replay_board.h"
#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

class SpiderReplayGameController final : public Component {
public:
    // One step of the speed button, from assets/replay.json.
    struct SpeedConfig {
        void MapFields(GameCore::JsonNode& json);

        int multipler = 1;                     // shown as "{0}X"
        float waitTimeBeforeRunAction = 0.5f;  // seconds between steps
        float animationTimeScale = 1;
    };

    static SpiderReplayGameController& Build(Object& root);

    explicit SpiderReplayGameController(std::vector<SpeedConfig> speedConfigs);

    // Once, after OnClose is set.
    void StartReplay(int seed, const SpiderGameSharedData& tableSharedData);

    // The bar's buttons. They do nothing until the replay has dealt, nor once it is closing.
    void OnPlayPause();
    void OnNext();
    void OnPrev();
    void OnSpeed();
    void OnQuit();

    bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool isPlaying);

    int PlayedSteps() const { return _board ? _board->PlayedSteps() : 0; }
    int StepCount() const { return _board ? _board->StepCount() : 0; }
    bool HasDealt() const { return _board && _board->HasDealt(); }

    // The replay's own game, once it has dealt.
    const SpiderGameData* Game() const { return HasDealt() ? &_board->Game() : nullptr; }

    // Called once the replay has closed, just before it goes.
    Callback<> OnClose;

    Handle<UI::Canvas> canvas;

    // Registers what shows the replay's board on its hub: the table's own animations, unless a test wants otherwise.
    // Set before StartReplay.
    ReplayBoard::Presentation presentation;

private:
    void OnDestroy() override;

    Routine Opening();
    Routine StepLoop();
    Routine Closing();
    Routine CloseUnopened();

    bool AcceptsButtons() const { return HasDealt() && !_isClosing; }
    void SetButtonsInteractable(bool isInteractable);
    void ShowSpeed();
    const SpeedConfig& Speed() const { return _speedConfigs.at(static_cast<size_t>(_speedIndex)); }

    void OnScreenOrientationChanged(Orientation orientation);
    void OnBackKeyPressed();

    // A sheet that is open when the replay starts would close over it later, and bring the bars back with it.
    void WithdrawTableInterface();
    void RestoreTableInterface();

    void StopOwnAnimations();

    std::vector<SpeedConfig> _speedConfigs;
    Handle<UI::Text> _textSpeed;
    Handle<UI::Image> _imagePlay;
    Handle<UI::Text> _textPlay;
    Sprite _sprPlay, _sprPause;
    Handle<UI::RectTransform> _rtBottomBar;
    std::vector<Handle<UI::Button>> _buttons;

    std::shared_ptr<SpiderGameSharedData> _sharedData;
    std::unique_ptr<ReplayBoard> _board;  // the private hub, from the end of the opening
    ReplaySteps _actionSteps;             // checked, until the board takes them
    Platform::RoutineHandle _replayRoutine;
    int _speedIndex = 0;
    int _seed = 0;
    bool _isPlaying = false;
    bool _hasStarted = false;
    bool _isClosing = false;
    bool _hasWithheldTableBars = false;
};

}  // namespace Solitaire::Spider
