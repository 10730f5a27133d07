/*
 * Loads the publisher's details on first use, keeps them for the rest of the run, and turns the
 * privacy policy entry into an address that can be opened.
 */
#include "shell/prompts/publisher.h"

#include "cardgame/ui/asset_file.h"
#include "platform/core/application.h"
#include "platform/core/strings.h"
#include "platform/net/url.h"

namespace Solitaire {

const Publisher& Publisher::Get() {
    static const auto publisher = GameCore::LoadAsset<Publisher>("publisher.json");
    return publisher;
}

std::string Publisher::PrivacyPolicyUrl() const {
    // An entry with a scheme is already a full address and goes out unchanged.
    if (privacyPolicy.find("://") != std::string::npos) return privacyPolicy;

    std::string url = "file://";
    for (const auto& step : absolute(Application::AssetsPath() / privacyPolicy).relative_path()) {
        url += "/" + Strings::ReplaceAll(Platform::EscapeUrl(step.string()), "+", "%20");
    }
    return url;
}

void Publisher::MapFields(GameCore::JsonNode& json) {
    json.Field("supportAddress", supportAddress);
    json.Field("privacyPolicy", privacyPolicy);
    json.Field("consentText", consentText);
    json.Field("emailClients", emailClients);
}

void Publisher::MailProgram::MapFields(GameCore::JsonNode& json) {
    json.Field("id", id);
    json.Field("title", title);
    json.Field("template", urlTemplate);
}

}  // namespace Solitaire
