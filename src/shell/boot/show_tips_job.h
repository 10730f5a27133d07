// Gives the player something to read on Spider's start-up screen.
#pragma once

#include "framework/job.h"
#include "platform/ui/text.h"

namespace Solitaire {

class ShowTipsJob final : public GameCore::Job {
public:
    explicit ShowTipsJob(Platform::Handle<Platform::UI::Text> textTips) : _textTips(std::move(textTips)) {}

private:
    void Execute() override;

    Platform::Handle<Platform::UI::Text> _textTips;
};

}  // namespace Solitaire
