/*
 * Puts up the first screen and assembles the first group of start-up jobs. BuildStartScreen lays
 * the backdrop, then a canvas whose centred column holds the logo, and hands both objects back by
 * reference. BuildServicesJob returns its jobs as one group, and BeginStartUp turns whatever its
 * callback throws into a failed start.
 */
#include "table/start_up.h"

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/board/card_renderer.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/widgets.h"
#include "shell/audio/audio_list.h"
#include "shell/boot/engine_jobs.h"
#include "shell/boot/record_jobs.h"
#include "shell/boot/service_jobs.h"
#include "shell/boot/settings_jobs.h"
#include "shell/layout/universal_ui.h"

namespace Solitaire {
namespace {

using namespace Widgets;
using std::make_shared;

constexpr glm::vec2 kLogoSize{240, 240};
constexpr float kBackgroundDepth = 1000;

void BuildBackdrop() {
    Object& camera = Object::Create("Camera");
    camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());
    Object& background = Object::Create("Background");
    background.localPosition.z = kBackgroundDepth;
    background.Add<SpriteRenderer>(Sprite::Load("backgrounds/felt"));
    background.Add<SpriteBackgroundEnvelop>();
}

}  // namespace

StartScreen BuildStartScreen(const std::string& logo) {
    BuildBackdrop();
    Object& canvas = GameCore::UniversalUI::UniversalUI::AddCanvas(Object::Create("Start")).Owner();
    Object& middle =
        Column(canvas, "Welcome", {.spacing = Look::kWideMargin, .alignment = UI::Alignment::MiddleCenter});
    RectOf(middle).Stretch(UI::Padding::All(Look::kWideMargin));
    Picture(middle, logo, kLogoSize);
    return {canvas, middle};
}

void BeginStartUp(const std::function<void()>& begin) {
    try {
        begin();
    } catch (...) {
        GameCore::FailStartUp(std::current_exception());
    }
}

std::shared_ptr<GameCore::GroupJob> BuildServicesJob(bool withAnalytics) {
    const auto group = make_shared<GameCore::GroupJob>();
    group->Add(make_shared<InitGameSettingJob>());
    // Kept in a local because the sound, orientation and theme jobs name it as what they wait for.
    // The jobs added without DependsOn declare no such wait.
    const auto dataSystem = make_shared<InitDataSystemJob>();
    group->Add(dataSystem);
    // AudioList::Load, like ThemeManager::Load below, runs while the group is being built and not
    // inside its job, so what it throws leaves this function at once.
    group->Add(make_shared<InitAudioSystemJob>(GameCore::AudioList::Load())).DependsOn(dataSystem);
    group->Add(make_shared<InitScreenOrientationJob>()).DependsOn(dataSystem);
    group->Add(make_shared<InitThemeJob>(ThemeManager::Load())).DependsOn(dataSystem);
    if (withAnalytics) group->Add(make_shared<InitFirebaseJob>());
    group->Add(make_shared<InitFacebookJob>());
    return group;
}

}  // namespace Solitaire
