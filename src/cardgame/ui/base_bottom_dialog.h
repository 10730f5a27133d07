// The base of the tabbed sheets that slide up from the bottom edge. The table behind one stays in play, so a change of
// theme or layout can be seen at once.
#pragma once

#include "cardgame/ui/kit.h"

namespace Solitaire {

class BaseBottomDialog : public Component {
public:
    struct DialogTabInfo {
        Handle<UI::Button> button;
        Handle<UI::Text> text;
        Handle<UI::Image> imgSelected;
        Handle<Object> content;
    };

    // For builders: adds a tab, and returns the empty content of its scrolling page. The name is the button's.
    Object& BuildTab(std::string name, std::string label, const std::string& icon);

    virtual void OnCloseClicked() { OnClosed(); }

    // What closing does; the UI controller sets it each time it opens the sheet.
    Callback<> OnClosed;

protected:
    // Leaves the sheet inactive and without tabs. It covers a share of the screen's height, up to a limit.
    void BuildFrame(std::string title, float share, glm::vec2 maxSize);

    void OnCreate() override;
    virtual void SelectTab(const DialogTabInfo* tab);

    Handle<UI::Text> _textTitle;

private:
    std::vector<DialogTabInfo> _tabInfos;
    Handle<Object> _tabRow;
    Handle<Object> _pages;
};

// Takes its title from the chosen tab.
class SettingDialog final : public BaseBottomDialog {
public:
    static SettingDialog& Build(Object& root);

private:
    void SelectTab(const DialogTabInfo* tab) override;
};

}  // namespace Solitaire
