// The Spider settings page: the number of suits and the two deal options, above the rows that both games have. A new
// number of suits waits for the next new game.
#pragma once

#include "spider/rules/spider_user_data.h"
#include "table/settings_content.h"

namespace Solitaire::Spider {

class SpiderSettingsContent final : public SettingsContent {
public:
    static constexpr std::array kNumberOfSuits = {1, 2, 4};

    struct SpiderRows {
        Handle<RadioButtons> numberOfSuits;
        Handle<ToggleButton> winningDeal;
        Handle<ToggleButton> unrestrictedDeal;
    };

    // Fills the page.
    static SpiderSettingsContent& Build(Object& page);

    SpiderSettingsContent(SpiderRows spiderRows, Rows rows)
        : SettingsContent(std::move(rows)), _spiderRows(std::move(spiderRows)) {}

private:
    void OnCreate() override;

    SpiderRows _spiderRows;
    SpiderUserData* _spiderUserData = nullptr;
};

}  // namespace Solitaire::Spider
