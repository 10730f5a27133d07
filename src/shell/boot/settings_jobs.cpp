/*
 * Saved settings flow from CommonUserData into the audio, screen and theme systems. Orientation
 * and theme changes come back as signals: the first makes the job read the record again, the
 * others write to it. The handlers outlive Execute, so they fetch the record through the locator
 * each time.
 */
#include "shell/boot/settings_jobs.h"

#include "cardgame/signals.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/common_user_data.h"
#include "framework/locator.h"
#include "persistence/data_system.h"
#include "platform/scene/object.h"

namespace Solitaire {
namespace {

using GameCore::Locator;
using Platform::Rotation;

CommonUserData& Settings() {
    return Locator<GameCore::IDataSystem>::Instance()->Get<CommonUserData>();
}

Rotation RotationFor(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return Rotation::Portrait;
        case ScreenOrientation::Landscape: return Rotation::LandscapeLeft;
        // Leaves the switch for the return below, which also catches a value outside the enum.
        case ScreenOrientation::Auto: break;
    }
    return Rotation::AutoRotation;
}

void ApplySavedOrientation() {
    Platform::FrontEnd::Current().SetRotation(RotationFor(Settings().orientation));
}

// The member pointer picks the field that this signal's id goes to, so one template serves all
// three themes. A mismatched pair would still compile, because every theme id is a string.
template <class ChangedSignal>
void SaveThemeOn(std::string CommonUserData::*themeId) {
    const auto save = [themeId](const ChangedSignal& signal) {
        Settings().*themeId = signal.id;
        Settings().Save(true);
    };
    SignalHub::Bind<ChangedSignal>(save, /*receiveImmediately=*/true);
}

}  // namespace

void InitAudioSystemJob::Execute() {
    const CommonUserData& settings = Settings();
    _audioSystem = &Platform::Object::Create("AudioSystem").Add<GameCore::AudioSystem>();
    _audioSystem->SetEffectVolume(settings.soundEffectsVolume);
    _audioSystem->Initialize(_audioList);
    Locator<GameCore::IAudioSystem>::Set(_audioSystem.Get());
}

void InitScreenOrientationJob::Execute() {
    ApplySavedOrientation();
    // The signal's content is ignored and the record read again, so whoever fires it must store
    // the new orientation first.
    SignalHub::Bind<ScreenOrientationChangedSignal>(
        [](const ScreenOrientationChangedSignal&) { ApplySavedOrientation(); });
}

void InitThemeJob::Execute() {
    const CommonUserData& settings = Settings();
    _themeManager->SetCardFrontTheme(settings.cardFrontThemeId, false);
    _themeManager->SetCardBackTheme(settings.cardBackThemeId, false);
    _themeManager->SetBackgroundTheme(settings.backgroundThemeId, false);
    // Published once the saved themes are selected, so no one gets the manager from here with its
    // themes still unset.
    Locator<ThemeManager>::Set(_themeManager);

    SaveThemeOn<BackgroundChangedSignal>(&CommonUserData::backgroundThemeId);
    SaveThemeOn<CardFrontChangedSignal>(&CommonUserData::cardFrontThemeId);
    SaveThemeOn<CardBackChangedSignal>(&CommonUserData::cardBackThemeId);
}

}  // namespace Solitaire
