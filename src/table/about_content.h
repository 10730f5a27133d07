// The about page of both games: the name and version of the build, a link to its store page, and mails to the
// support for a bug or a wish. Each game's page names itself, tags its mails and says where the mail picker goes.
#pragma once

#include <string>

#include "cardgame/ui/kit.h"
#include "shell/prompts/email_picker_dialog.h"

namespace Solitaire {

class AboutContent : public Component {
public:
    // "Brimvale - <title> <version> (<code>)"
    std::string VersionText() const;

    // The tag tells the games apart in the support's inbox; the game number is that of the last deal on the table.
    std::string BugReportSubject() const;

    void OnRatePressed();
    void OnReportBugPressed();
    void OnRequestFeaturePressed();

    Template<EmailPickerDialog> emailPickerTemplate;

protected:
    AboutContent(std::string gameTitle, std::string mailTag, UI::Text& textVersion)
        : _gameTitle(std::move(gameTitle)), _mailTag(std::move(mailTag)), _textVersion(&textVersion) {}

    // For builders: the game's icon and name, and the label of the version, which the page is made with.
    static UI::Text& BuildHeader(Object& page, const std::string& icon, const std::string& gameTitle);
    // For builders: then the buttons.
    void BuildButtons(Object& page);

    // The game's UI controller, which the picker's copy is placed under.
    virtual Object& PickerParent() const = 0;

private:
    void OnCreate() override;
    void SendEmail(const std::string& subject) const;

    std::string _gameTitle;
    std::string _mailTag;
    Handle<UI::Text> _textVersion;
};

}  // namespace Solitaire
