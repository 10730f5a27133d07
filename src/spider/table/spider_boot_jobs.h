// The Spider build's own start-up jobs: its two configuration texts, the solutions of the tutorial deals, a store of
// winnable deals kept full from the game server, and the upload of won games.
//
// The two server jobs talk to the `domain` of APIConfig over the web requests, from routines on the runner: a frame
// never waits for the server. They stay bound to their signals for the rest of the run.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "framework/job.h"

namespace GameCore {
class JsonNode;
}

namespace Solitaire {
class APIConfig;
}

namespace Solitaire::Spider {

class SolvedMatchesData;

// Hands the tutorial and experience texts of the remote configuration to the data system as defaults.
class LoadSpiderConfigJob final : public GameCore::Job {
    void Execute() override;
};

// On a first run, puts the tutorial deals' solutions into the store. The text is a JSON array of deals, as the game
// server sends them.
class InitTutorialMatchJob final : public GameCore::Job {
public:
    // What is wrong with the content names `source`, the file it came from.
    explicit InitTutorialMatchJob(std::string tutorialContent, std::string source = "the tutorial deals")
        : _tutorialContent(std::move(tutorialContent)), _source(std::move(source)) {}

private:
    void Execute() override;

    std::string _tutorialContent;
    std::string _source;
};

// Asks the game server for more winnable deals of a number of suits whenever the store runs low on them, and takes a
// deal out of the store once a game with its seed has ended. One request per number of suits is under way at a time;
// one asked for meanwhile is dropped, and a failed one is not repeated until the next game of that number ends.
class InitSpiderWinnableDealJob final : public GameCore::Job {
public:
    static constexpr int kMatchThresHold = 10;
    static constexpr int kNumMatchPerRequest = 15;

    void CheckAndRequestMatches(int suit);
    void OnGameEnded(int seed);

    // Whether deals have been asked for and are not stored yet: they are read on a thread of their own.
    bool IsRequesting() const {
        return std::ranges::any_of(_isSending, [](const auto& sending) { return sending.second; });
    }

private:
    void Execute() override;
    Platform::Routine RequestMatches(int numberOfSuits, int numMatch);

    const APIConfig* _apiConfig = nullptr;
    SolvedMatchesData* _solvedMatchesData = nullptr;
    std::map<int, bool> _isSending;  // by number of suits
};

// At each new game, sends the won games that the server has not heard of yet. Lost games are not sent, but count as
// heard of with the next upload; without any won one among them, they count so at once.
class InitRecordMatchJob final : public GameCore::Job {
public:
    // One won game as the server takes it.
    struct RecordMatch {
        void MapFields(GameCore::JsonNode& json);

        int seed = 0;
        bool isWin = false;
        int move = 0;
        int time = 0;
        int user_won_total = 0;
        float user_win_rate = 0;
    };

private:
    void Execute() override;
    Platform::Routine TrackGameRecords();

    bool _isSending = false;
};

}  // namespace Solitaire::Spider
