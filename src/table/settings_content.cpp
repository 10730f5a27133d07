/*
 * Ties the shared settings rows to two records: the common user data, and the game's own record
 * reached through the pointers in GameFields. SetUp copies the stored values into the rows and
 * then adds listeners that write each change back. Switches and choices save at once, while the
 * volume starts a countdown that OnFrame runs down, with SaveSound as the single place that ends
 * it.
 */
#include "table/settings_content.h"

#include "cardgame/signals.h"
#include "platform/core/clock.h"
#include "shell/audio/audio_system.h"

namespace Solitaire {

// Meant to run once for a page, since a second call would add every listener again. The listeners
// keep writing through the pointers in game, so the game's record must outlive the page.
void SettingsContent::SetUp(GameFields game) {
    _game = game;
    _commonUserData = &Record<CommonUserData>();
    CommonUserData& common = *_commonUserData;
    Rows& rows = _rows;

    rows.screenOrientation->SetActiveIndex(static_cast<int>(common.orientation));
    // A stored direction that is not in the list shows as the first choice, Left, but the record
    // keeps its value until the player picks one.
    rows.layoutDirection->SetActiveIndex(IndexIn(kLayoutDirections, *game.layoutDirection));
    rows.winGameAnimation->SetIsOn(common.winGameAnimation);
    rows.singleTapToMove->SetIsOn(common.singleTapToMove);
    rows.showTimer->SetIsOn(*game.enableShowTimer);
    rows.gameAssistant->SetIsOn(*game.enableGameAssistant);
    rows.autoHideBottomBar->SetIsOn(common.autoHideBottomBar);
    rows.soundEffects->SetValue(common.soundEffectsVolume);

    rows.screenOrientation->OnValueChanged.Add(
        {this, [this](int index) {
             _commonUserData->orientation = static_cast<ScreenOrientation>(index);
             Saved(*_commonUserData);
             // The record is written and saved before the signal, so a listener that reads it
             // finds the new orientation.
             SignalHub::Fire(ScreenOrientationChangedSignal(_commonUserData->orientation));
             SignalHub::Fire(ButtonPressedSignal{.buttonName = "setting_screen_orientation"});
         }});
    rows.layoutDirection->OnValueChanged.Add({this, [this](int index) {
                                                  *_game.layoutDirection = kLayoutDirections.at(index);
                                                  // This row, the timer and the assistant belong to
                                                  // the game's own record, so that one is saved and
                                                  // not the common data.
                                                  Saved(*_game.record);
                                                  SignalHub::Fire(LayoutDirectionChangedSignal(*_game.layoutDirection));
                                                  SignalHub::Fire(
                                                      ButtonPressedSignal{.buttonName = "setting_layout_direction"});
                                              }});
    rows.winGameAnimation->OnToggled.Add({this, [this](bool isOn) {
                                              _commonUserData->winGameAnimation = isOn;
                                              Saved(*_commonUserData);
                                          }});
    rows.singleTapToMove->OnToggled.Add({this, [this](bool isOn) {
                                             _commonUserData->singleTapToMove = isOn;
                                             Saved(*_commonUserData, "setting_tap_to_move");
                                         }});
    rows.showTimer->OnToggled.Add({this, [this](bool isOn) {
                                       *_game.enableShowTimer = isOn;
                                       Saved(*_game.record);
                                       SignalHub::Fire(ShowTimerChangedSignal(isOn));
                                       SignalHub::Fire(ButtonPressedSignal{.buttonName = "setting_show_timer"});
                                   }});
    rows.gameAssistant->OnToggled.Add({this, [this](bool isOn) {
                                           *_game.enableGameAssistant = isOn;
                                           Saved(*_game.record);
                                           SignalHub::Fire(GameAssistantChangedSignal(isOn));
                                       }});
    rows.autoHideBottomBar->OnToggled.Add({this, [this](bool isOn) {
                                               _commonUserData->autoHideBottomBar = isOn;
                                               Saved(*_commonUserData, "setting_auto_hide_bottom_bar");
                                           }});
    rows.soundEffects->onValueChanged.Add({this, &SettingsContent::OnSoundEffectsChanged});
}

// Expects the new value to be in the record already. Without a button name it only saves.
void SettingsContent::Saved(GameCore::Data& record, const char* buttonName) {
    record.Save(true);
    if (buttonName) SignalHub::Fire(ButtonPressedSignal{.buttonName = buttonName});
}

// The new volume is passed on at once if an audio system is registered; only the save waits. Each
// change starts the wait afresh: with changes at 0 and 1.5 seconds, there is one save at about
// 3.5.
void SettingsContent::OnSoundEffectsChanged(float volume) {
    _commonUserData->soundEffectsVolume = volume;
    if (const auto audio = Locator<GameCore::IAudioSystem>::Instance()) audio->SetEffectVolume(volume);
    _delaySaveSoundEffect = kSoundSaveDelay;
}

void SettingsContent::OnFrame() {
    if (!IsSoundSavePending()) return;
    _delaySaveSoundEffect -= Clock::DeltaTime();
    // The second check sees whether this frame used up the wait.
    if (!IsSoundSavePending()) return SaveSound();
    // Asks to be woken when the rest of the wait is over: with 1.2 seconds left at time 10, by
    // 11.2.
    Clock::WakeBy(Clock::Time() + _delaySaveSoundEffect);
}

// A page that is closed, or an app that is sent away, may never come back to finish the wait.
void SettingsContent::SavePendingSound() {
    if (IsSoundSavePending()) SaveSound();
}

// Clearing the countdown ends the pending state, so a pause followed by closing the page saves
// only once.
void SettingsContent::SaveSound() {
    _delaySaveSoundEffect = 0;
    _commonUserData->Save(true);
}

}  // namespace Solitaire
