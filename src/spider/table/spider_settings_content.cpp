/*
 * Fills the Spider settings page from the saved user record and writes changes to its three rows
 * back at once. The saved values go into the rows before the listeners are added, so filling the
 * page does not save or signal anything through them. SetUp receives the addresses of the fields
 * behind the common rows, in the same record.
 */
#include "spider/table/spider_settings_content.h"

#include "spider/signals.h"

namespace Solitaire::Spider {

void SpiderSettingsContent::OnCreate() {
    _spiderUserData = &Record<SpiderUserData>();
    SpiderUserData& spider = *_spiderUserData;
    SpiderRows& rows = _spiderRows;

    // The record holds a number and the row an index: 4 suits is index 2, and the listener below
    // turns 2 back into 4.
    rows.numberOfSuits->SetActiveIndex(IndexIn(kNumberOfSuits, spider.numberOfSuit));
    rows.winningDeal->SetIsOn(spider.enableWinnableDeal);
    rows.unrestrictedDeal->SetIsOn(spider.enableUnrestrictedDeal);
    SetUp({&spider, &spider.layoutDirection, &spider.enableShowTimer, &spider.enableGameAssistant});

    rows.numberOfSuits->OnValueChanged.Add({this, [this](int index) {
                                                _spiderUserData->numberOfSuit = kNumberOfSuits.at(index);
                                                // Saved before the signal is fired, so whoever
                                                // answers it finds the new number already in the
                                                // record.
                                                Saved(*_spiderUserData);
                                                SignalHub::Fire(
                                                    NumberOfSuitsChangedSignal(_spiderUserData->numberOfSuit));
                                                SignalHub::Fire(ButtonPressedSignal{.buttonName = "setting_suit"});
                                            }});
    rows.winningDeal->OnToggled.Add({this, [this](bool isOn) {
                                         _spiderUserData->enableWinnableDeal = isOn;
                                         Saved(*_spiderUserData);
                                     }});
    rows.unrestrictedDeal->OnToggled.Add({this, [this](bool isOn) {
                                              _spiderUserData->enableUnrestrictedDeal = isOn;
                                              Saved(*_spiderUserData);
                                          }});
}

}  // namespace Solitaire::Spider
