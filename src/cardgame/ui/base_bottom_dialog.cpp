/*
 * Shows one tab's page at a time and keeps the tab buttons in step with it.
 */
#include "cardgame/ui/base_bottom_dialog.h"

namespace Solitaire {

void BaseBottomDialog::OnCreate() {
    for (size_t i = 0; i < _tabInfos.size(); ++i) {
        // Only tabs that exist when OnCreate runs get a click handler, so builders must add them
        // before.
        _tabInfos[i].button->onClick.Add({this, [this, i] { SelectTab(&_tabInfos[i]); }});
    }
    SelectTab(_tabInfos.empty() ? nullptr : &_tabInfos.front());
}

void BaseBottomDialog::SelectTab(const DialogTabInfo* tab) {
    // A sheet without tabs passes null from OnCreate.
    if (!tab) return;
    for (const DialogTabInfo& each : _tabInfos) {
        const bool isChosen = &each == tab;
        each.button->interactable = !isChosen;
        each.imgSelected->Owner().SetActive(isChosen);
        each.content->SetActive(isChosen);
    }
}

void SettingDialog::SelectTab(const DialogTabInfo* tab) {
    BaseBottomDialog::SelectTab(tab);
    if (tab) _textTitle->SetText(tab->text->GetText());
}

}  // namespace Solitaire
