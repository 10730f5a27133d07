// A program that starts as a game does, through every shared start-up job, and shows a table of cards that nobody can
// move. "Ask" opens a dialog, whose accept button shares a message.

#include "ads/ads_jobs.h"
#include "apps/launch/launch.h"
#include "cardgame/board/board_builders.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/shared_ui_config.h"
#include "cardgame/ui/widgets.h"
#include "framework/group_job.h"
#include "platform/core/log.h"
#include "shell/boot/config_jobs.h"
#include "shell/boot/dynamic_link_job.h"
#include "shell/boot/engine_jobs.h"
#include "shell/boot/gate_jobs.h"
#include "shell/boot/record_jobs.h"
#include "shell/boot/service_jobs.h"
#include "shell/boot/settings_jobs.h"
#include "shell/boot/show_tips_job.h"
#include "shell/bridge/native_share.h"
#include "shell/layout/universal_ui.h"
#include "support/sample_table.h"

namespace {

using namespace Solitaire;
using std::make_shared;

// Jobs use what they add at once, which a builder cannot, so they wait until the scene is built.
class Starter final : public Component {
public:
    // Takes over the caller's pointer. The component then shares ownership of the sequence, which
    // is still needed after BuildStartScene has returned and dropped its own pointer.
    explicit Starter(std::shared_ptr<GameCore::Job> job) : _job(std::move(job)) {}

private:
    void OnFirstFrame() override { _job->Run(); }

    std::shared_ptr<GameCore::Job> _job;
};

// Makes the widgets before the jobs, because some jobs are given the label or a dialog to work on.
// No job runs in here.
void BuildStartScene() {
    Locator<SharedUIConfig>::Set(SharedUIConfig::Load());
    Object& canvas = GameCore::UniversalUI::UniversalUI::AddCanvas(Object::Create("Start")).Owner();
    auto& tips = Widgets::Label(canvas, "Tips", "", Look::Centred(Look::Tinted(Look::Body(), Look::Colors().onBar)));
    auto& consent = TemplateOf<GDPRDialog>("Consent").Instantiate(&canvas);
    auto& update = TemplateOf<StandardDialog>("Update").Instantiate(&canvas);

    // The order is part of the start. Consent comes first and stays running until it is given. The
    // data system precedes the first-launch check, which reads and saves records, and the remote
    // config precedes LoadConfigsJob. The forced update check stands before the table is loaded,
    // so a start that it holds never gets to the table.
    const auto boot = make_shared<GameCore::SequenceGroupJob>();
    boot->Add(make_shared<GDPRJob>(consent), make_shared<ShowTipsJob>(&tips), make_shared<InitGameSettingJob>(),
              make_shared<InitDataSystemJob>(), make_shared<InitAudioSystemJob>(GameCore::AudioList::Load()),
              make_shared<InitScreenOrientationJob>(), make_shared<InitThemeJob>(ThemeManager::Load()),
              make_shared<InitFirebaseJob>(), make_shared<InitFacebookJob>(),
              make_shared<InitRemoteConfigJob>(DefaultConfig::LoadAll()),
              make_shared<LoadConfigsJob>(BadgeList::Load()), make_shared<CheckFirstLaunchJob>(),
              make_shared<InitFirebaseDynamicLinkJob>(), make_shared<InitFirebaseMessageJob>(),
              make_shared<CheckForceUpdateJob>(update), make_shared<LoadSceneJob>("Table"),
              make_shared<InitAdsSystemJob>(), make_shared<InitAdsListenerJob>());
    canvas.Add<Starter>(boot);
}

// The table has one standard dialog, so every text is set anew before it is shown.
void Ask(StandardDialog& dialog) {
    dialog.title = "Share?";
    dialog.content = "This puts a <b>message</b> on the clipboard.";
    dialog.buttonAccept = "Share";
    dialog.buttonCancel = "Cancel";
    // The empty strings are the file path, the url and the subject. Without a url the desktop's
    // clipboard gets just "Hello"; a url would follow it after a space.
    dialog.Show({.OnAccept = [] { PocketTerminal::NativeShare::Share("Hello", "", "", "", "text/plain", true, ""); }});
}

void BuildTableScene() {
    const Testing::SampleTable table = Testing::BuildSampleTable();
    // The lambda copies the table, since the local variable is gone by the time somebody clicks.
    Widgets::BarButton(*table.buttonRow, "ask", "Ask", "share").button.onClick.Add([table] {
        Ask(*table.ui->standardDialog);
    });
    Log::Info("The table is laid");
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = [](Platform::World& world) {
        // Both scenes are registered before the first is loaded. The name "Table" has to match the
        // one given to LoadSceneJob above, as the two are tied only by that string.
        world.AddScene("Start", BuildStartScene);
        world.AddScene("Table", BuildTableScene);
        world.LoadScene("Start");
    };
    return Launch({"sample", "Sample table", "brand/spider_icon", start}, argc, argv);
}
