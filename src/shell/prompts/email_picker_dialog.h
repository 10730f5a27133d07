// Starts a mail in the player's mail program, or in one that they pick from a list.
#pragma once

#include "cardgame/ui/base_dialog.h"

namespace Solitaire {

struct EmailClient {
    // The template with "__to__", "__subject__" and "__body__" filled in.
    std::string GetUrl(const std::string& to, const std::string& subject, const std::string& body) const;

    std::string id;
    Handle<Object> buttonObject;
    std::string urlTemplate;
};

class EmailPickerDialog final : public BaseDialog {
public:
    static constexpr const char* kDefaultTemplate = "mailto:?to=__to__&subject=__subject__&body=__body__";

    static EmailPickerDialog& Build(Object& root);

    // Goes straight to the system's mail program: the list is never seen.
    void SendEmail(std::string to, std::string subject, std::string body);

    // The list's buttons. An unknown id stands for the system's program.
    void SendEmail(const std::string& id);

    void Close() { PlayHideAnimation(HideCompletion::Destroy); }

private:
    void OnBackKeyPressed() override { Close(); }
    void Open(const EmailClient& client) const;

    std::vector<EmailClient> _emailClients;
    std::string _to;
    std::string _subject;
    std::string _body;
};

// The tag tells the games apart in the support's inbox.
std::string FeatureRequestSubject(const std::string& mailTag);

}  // namespace Solitaire
