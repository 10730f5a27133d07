// The Spider build's own start-up jobs: its two configuration texts, the solutions of the tutorial deals, a store of
// winnable deals kept full from the game server, and the upload of won games.
#pragma once

#include <map>
#include <string>

#include "framework/job.h"

namespace Solitaire::Spider {

// Hands the tutorial and experience texts of the remote configuration to the data system as defaults.
class LoadSpiderConfigJob final : public GameCore::Job {
    void Execute() override;
};

// On a first run, puts the tutorial deals' solutions into the store. The text is a JSON array of deals.
class InitTutorialMatchJob final : public GameCore::Job {
public:
    explicit InitTutorialMatchJob(std::string tutorialContent) : _tutorialContent(std::move(tutorialContent)) {}

private:
    void Execute() override;

    std::string _tutorialContent;
};

class InitSpiderWinnableDealJob final : public GameCore::Job {
public:
    static constexpr int kMatchThresHold = 10;
    static constexpr int kNumMatchPerRequest = 15;

private:
    void Execute() override;
};

class InitRecordMatchJob final : public GameCore::Job {
    void Execute() override;
};

}  // namespace Solitaire::Spider
