/*
 * Fills a mail URL template and hands the result to the platform to open. The SendEmail with three
 * texts stores them and opens the default template at once; the one with an id uses the texts as
 * they are stored at that moment.
 */
#include "shell/prompts/email_picker_dialog.h"

#include <fmt/core.h>

#include "platform/core/application.h"
#include "platform/core/strings.h"
#include "platform/net/url.h"
#include "shell/bridge/native_helper.h"

namespace Solitaire {

std::string EmailClient::GetUrl(const std::string& to, const std::string& subject, const std::string& body) const {
    // Each text is escaped before it goes in, so that an "&" or "?" in it can't be taken for part
    // of the URL's own structure.
    std::string url = Strings::ReplaceAll(urlTemplate, "__to__", Platform::EscapeUrl(to));
    url = Strings::ReplaceAll(url, "__subject__", Platform::EscapeUrl(subject));
    url = Strings::ReplaceAll(url, "__body__", Platform::EscapeUrl(body));

    // Mail programs take a plus for a plus.
    return Strings::ReplaceAll(url, "+", "%20");
}

void EmailPickerDialog::SendEmail(std::string to, std::string subject, std::string body) {
    _to = std::move(to);
    _subject = std::move(subject);
    _body = std::move(body);
    Open({.urlTemplate = kDefaultTemplate});
    // Destroyed directly, without the hide animation that Close plays.
    Owner().Destroy();
}

void EmailPickerDialog::SendEmail(const std::string& id) {
    const auto client = std::ranges::find(_emailClients, id, &EmailClient::id);
    Open(client != _emailClients.end() ? *client : EmailClient{.urlTemplate = kDefaultTemplate});
    Close();
}

void EmailPickerDialog::Open(const EmailClient& client) const {
    Platform::FrontEnd::Current().OpenUrl(client.GetUrl(_to, _subject, _body));
}

std::string FeatureRequestSubject(const std::string& mailTag) {
    // A tag "abc", version 1.2 and version code 34 give "[abc - 1.2(34)] Feature Request".
    return fmt::format("[{} - {}({})] Feature Request", mailTag, Application::Version(),
                       PocketTerminal::NativeHelper::GetAppVersionCode());
}

}  // namespace Solitaire
