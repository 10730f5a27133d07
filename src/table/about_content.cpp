/*
 * Builds the texts of the about page and answers its buttons. The version label is filled once on
 * creation, and both mail buttons meet in SendEmail, differing only in the subject.
 */
#include "table/about_content.h"

#include <fmt/core.h>

#include "persistence/mem_cache.h"
#include "platform/core/application.h"
#include "shell/bridge/native_helper.h"
#include "shell/config/common_utils.h"
#include "shell/config/config_records.h"
#include "shell/prompts/publisher.h"

namespace Solitaire {

void AboutContent::OnCreate() {
    _textVersion->SetText(VersionText());
}

std::string AboutContent::VersionText() const {
    return fmt::format("Brimvale - {} {} ({})", _gameTitle, Application::Version(),
                       PocketTerminal::NativeHelper::GetAppVersionCode());
}

std::string AboutContent::BugReportSubject() const {
    // With the tag T, game 42, version 1.3 and code 57 this reads "[T #42 - 1.3(57)] Bug Report".
    return fmt::format("[{} #{} - {}({})] Bug Report", _mailTag, GameCore::MemCache::Get<int>("game_seed", false),
                       Application::Version(), PocketTerminal::NativeHelper::GetAppVersionCode());
}

void AboutContent::OnRatePressed() {
    const std::string& url = Record<AppInfos>().StoreUrl();
    // An empty store address makes the button do nothing.
    if (!url.empty()) CommonUtils::OpenPage(url);
}

void AboutContent::OnReportBugPressed() {
    SendEmail(BugReportSubject());
}

void AboutContent::OnRequestFeaturePressed() {
    SendEmail(FeatureRequestSubject(_mailTag));
}

void AboutContent::SendEmail(const std::string& subject) const {
    // Each press makes a new picker from the template, with an empty mail body.
    emailPickerTemplate.Instantiate(&PickerParent()).SendEmail(Publisher::Get().supportAddress, subject, "");
}

}  // namespace Solitaire
