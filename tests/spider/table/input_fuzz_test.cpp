// Damaged inputs of every kind that Spider reads, each driven as far as the game takes it: a saved game to a move on
// it, records and configuration texts to the start-up that reads them, server replies to the store and its solutions,
// links to the queue. Most inputs go through the layer that reads them, with the start-up's jobs but no window; a
// sample goes through the whole program, which must reach a table that agrees with its picture and takes a move.
#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/preferences.h"
#include "platform/net/in_process_server.h"
#include "shell/boot/dynamic_link_job.h"
#include "shell/boot/pending_dynamic_links.h"
#include "shell/boot_rig.h"
#include "shell/config/config_records.h"
#include "spider/rules/game_history.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/spider_rig.h"
#include "spider/table/replay_solution.h"
#include "spider/table/spider_boot_jobs.h"
#include "spider/table/spider_game.h"
#include "support/damaged_save.h"
#include "support/fuzz_run.h"
#include "support/mutations.h"
#include "support/wait_for_threads.h"

namespace Solitaire::Spider {
namespace {

using namespace Testing;
using testing::IsEmpty;

const Files::Path kCorpusFolder = Files::Path(TESTS_FOLDER) / "spider/table/fuzz_inputs";
constexpr const char* kSolvedDeal = "SharedData/Custom_Solitaire.Spider.SolvedMatchesData/20002260";
constexpr const char* kSharedDeal = "brimvale-solitaire://link/shareGame?seed=20000123";

// The record files of the profile and of the shared folder, which the data system reads at start-up.
std::vector<std::string> RecordFiles(const Corpus& corpus) {
    std::vector<std::string> names;
    for (const auto& [path, text] : corpus) {
        if (path.starts_with("DefaultProfile/") || path.starts_with("SharedData/")) names.push_back(path);
    }
    return names;
}

// A reply of the game server, as it answers for the deals that ship.
std::string ServerReply(int suits, int count) {
    const Platform::Json deals =
        Platform::ParseJson(Files::Read(Files::Path(ASSETS_FOLDER) / "deals" / fmt::format("{}.json", suits)));
    Platform::Json reply = Platform::Json::array();
    for (int i = 0; i < count; ++i) reply.push_back(deals.at(i));
    return Platform::PrintJson(reply);
}

// --- The reading layer

struct SpiderReadingFuzz : BootRig {
    SpiderReadingFuzz() { GameCore::TypeCollector::Load(SpiderTypes()); }

    // The start-up's reading of the data folder and the configuration texts, and the records put to use.
    void Boot(std::vector<DefaultConfig> configs = DefaultConfig::LoadAll("spider")) {
        Restart();
        LoadConfigs(std::move(configs));
        RunJob<LoadSpiderConfigJob>();
        Preferences::GetInt("GDPR_Consent");
        Preferences::GetString("RCVersion");

        const SpiderUserData& user = Get<SpiderUserData>();
        const TutorialConfig& tutorial = Get<TutorialConfig>();
        auto& statistics = Get<StatisticsData>();
        const SolvedMatchesData& store = Get<SolvedMatchesData>();
        for (const GameRecord& record : Get<GameHistory>().records) statistics.GetStatisticWithSeed(record.seed);
        for (const int suits : {1, 2, 4}) {
            tutorial.GetSeeds(suits);
            if (const auto deal = store.GetSolvedMatchData(store.GetRandomSeed(suits))) {
                CheckSolutionOrRefuse(deal->seed, deal->solveSteps);
            }
        }
        statistics.GetStatisticWithSeed(user.numberOfSuit * SpiderUtils::kSeedsPerSuitCount);
    }

    // As the replay does: a solution plays on a scratch table, or is refused for a reason.
    static void CheckSolutionOrRefuse(int seed, std::string_view steps) {
        try {
            CheckSolution(seed, steps);
        } catch (const std::invalid_argument&) {
        }
    }

    void ResetFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
        WriteCorpus(folder, corpus);
    }

    template <class Feed>
    void Fuzz(int shortForm, Feed feed) {
        FuzzEachInput(*this, shortForm, feed);
    }

    const Corpus corpus = ReadCorpus(kCorpusFolder);
};

TEST_F(SpiderReadingFuzz, ADamagedSavedGameLoadsSoundAndTakesAMoveOrCostsAWarning) {
    const std::string sound = corpus.at(SpiderGameController::kSaveFileName);
    int loaded = 0;
    Fuzz(400,
         [&](Mutations& mutations) { Testing::PlayDamagedSave<SpiderRig>(*this, mutations.Mutate(sound), loaded); });
    EXPECT_GT(loaded, 0) << "No mutation left a game that loads, so none was played";
}

TEST_F(SpiderReadingFuzz, DamagedRecordsAndPreferencesStartUp) {
    std::vector<std::string> files = RecordFiles(corpus);
    files.emplace_back("Preferences.json");
    files.emplace_back("Services/game-server.json");
    Fuzz(60, [&](Mutations& mutations) {
        ResetFolder();
        const std::string& file = files[mutations.Pick(files.size())];
        Files::Write(folder / file, mutations.Mutate(corpus.at(file)));
        Boot();
    });
}

TEST_F(SpiderReadingFuzz, DamagedConfigurationTextsStartUp) {
    const std::vector<DefaultConfig> sound = DefaultConfig::LoadAll("spider");
    Fuzz(60, [&](Mutations& mutations) {
        ResetFolder();
        std::vector<DefaultConfig> configs = sound;
        DefaultConfig& damaged = configs[mutations.Pick(configs.size())];
        damaged.text = mutations.Mutate(damaged.text);
        Boot(std::move(configs));
    });
}

TEST_F(SpiderReadingFuzz, DamagedServerRepliesFillTheStoreOnlyWithDealsThatCanBeTold) {
    const std::string sound = ServerReply(2, 3);
    std::string reply;
    const Platform::InProcessServer server("fuzz", [&](const Platform::WebRequest&) {
        return Platform::WebResponse{.responseCode = Platform::WebResponse::kOk, .text = reply};
    });
    Boot();
    Get<APIConfig>().domain = "fuzz://server";
    auto& store = Get<SolvedMatchesData>();
    for (const int suits : {1, 2, 4}) {
        for (const auto matches = store.GetSolvedMatchInfo(suits); const auto& match : matches)
            store.Remove(match.seed);
    }
    const auto job = std::dynamic_pointer_cast<InitSpiderWinnableDealJob>(RunJob<InitSpiderWinnableDealJob>());
    RunFrames(3);
    TakeExceptions();

    Fuzz(300, [&](Mutations& mutations) {
        reply = mutations.Mutate(sound);
        const int saves = store.Version;
        job->CheckAndRequestMatches(2);
        // A reply that is no list of deals is logged, and changes nothing; any other is read on a thread of its own,
        // and what it held is stored.
        bool isRead = false;
        ASSERT_TRUE(RunFramesUntil(*this, [&] {
            isRead = isRead || store.Version != saves || !TakeExceptions().empty();
            return isRead;
        }));
        for (const int suits : {1, 2, 4}) {
            for (const auto matches = store.GetSolvedMatchInfo(suits); const auto& match : matches) {
                ASSERT_TRUE(SpiderUtils::IsValidSeed(match.seed));
                const auto deal = store.GetSolvedMatchData(match.seed);
                ASSERT_TRUE(deal) << match.seed;
                ASSERT_NO_THROW(CheckSolution(deal->seed, deal->solveSteps)) << deal->solveSteps;
                store.Remove(match.seed);
            }
        }
    });
}

TEST_F(SpiderReadingFuzz, ADamagedSolutionReplaysWholeOrIsRefused) {
    const int seed = std::stoi(Files::Path(kSolvedDeal).filename().string());
    const std::string& sound = corpus.at(kSolvedDeal);
    Fuzz(2000, [&](Mutations& mutations) { CheckSolutionOrRefuse(seed, mutations.Mutate(sound)); });
}

TEST_F(SpiderReadingFuzz, DamagedLinksAreQueuedAsWhatTheySay) {
    Boot();
    const auto job = std::dynamic_pointer_cast<InitFirebaseDynamicLinkJob>(RunJob<InitFirebaseDynamicLinkJob>());
    Fuzz(2000, [&](Mutations& mutations) {
        job->HandleDynamicLink(mutations.Mutate(kSharedDeal));
        GameCore::Locator<PendingDynamicLinks>::Instance()->TryGet("shareGame", true);
    });
}

// --- The whole program

enum class Input { SavedGame, Record, Preferences, Configuration, ServerReply, Link, Count };

class SpiderProgramFuzz : public SpiderGame, public testing::WithParamInterface<int> {
public:
    // The data folder of a played game with one input damaged, or assets of which one configuration text is.
    void Prepare(Input input, Mutations& mutations) {
        WriteCorpus(folder, corpus);
        const auto damage = [&](const std::string& file) {
            Files::Write(folder / file, mutations.Mutate(corpus.at(file)));
        };
        const std::vector<std::string> records = RecordFiles(corpus);
        switch (input) {
            case Input::SavedGame: damage(SpiderGameController::kSaveFileName); break;
            case Input::Record: damage(records[mutations.Pick(records.size())]); break;
            case Input::Preferences: damage("Preferences.json"); break;
            case Input::Configuration: {
                const auto configs = DefaultConfig::LoadAll("spider");
                const DefaultConfig& config = configs[mutations.Pick(configs.size())];
                UseAssetsWith(folder / "assets", "config/" + config.name + ".json", mutations.Mutate(config.text));
                break;
            }
            case Input::ServerReply:
                // A fresh store asks the server for deals of each number of suits as the program starts.
                std::filesystem::remove_all(folder / "SharedData/Custom_Solitaire.Spider.SolvedMatchesData");
                std::filesystem::remove(folder / "SharedData/Solitaire.Spider.SolvedMatchesData");
                UseAssetsWith(folder / "assets", "config/apiConfig.json", R"({"domain": "fuzz://server"})");
                _server.emplace("fuzz", [&mutations, sound = ServerReply(2, 15)](const Platform::WebRequest&) {
                    return Platform::WebResponse{.responseCode = 200, .text = mutations.Mutate(sound)};
                });
                break;
            default: break;
        }
    }

    // A table that agrees with its picture, and takes a move, once the first start's question is answered.
    void CheckPlayable() {
        if (IsShown("select_difficulty_play")) {
            Tap("1 Suit");
            Tap("select_difficulty_play");
        }
        ExpectPlayable();
    }

    const Corpus corpus = ReadCorpus(kCorpusFolder);

private:
    std::optional<Platform::InProcessServer> _server;
};

TEST_F(SpiderProgramFuzz, TheUndamagedInputsResumeTheSavedGame) {
    WriteCorpus(folder, corpus);
    Start();
    EXPECT_EQ(Data().seed, nlohmann::json::parse(corpus.at(SpiderGameController::kSaveFileName)).at("seed"));
    EXPECT_TRUE(Record<SolvedMatchesData>().Has(Data().seed));
    CheckPlayable();
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Ignoring"))));
}

TEST_P(SpiderProgramFuzz, ADamagedInputStillGivesAPlayableGame) {
    const auto input = static_cast<Input>(GetParam() % static_cast<int>(Input::Count));
    SCOPED_TRACE(fmt::format("input {} of kind {}", GetParam(), static_cast<int>(input)));
    Mutations mutations(static_cast<uint32_t>(GetParam()));
    Prepare(input, mutations);
    Start();
    if (input == Input::Link) {
        TestDynamicLinkSignal link;
        link.dynamicLink = mutations.Mutate(kSharedDeal);
        SignalHub::Fire(link);
        RunFrames(2);
        Game().NewGame(-1);
    }
    CheckPlayable();
    // A reply that is no list of deals, and a shared link without a seed, are logged as their own tests ask, and
    // change nothing.
    if (input == Input::ServerReply || input == Input::Link) TakeExceptions();
}

INSTANTIATE_TEST_SUITE_P(Sample, SpiderProgramFuzz, testing::Range(0, FuzzInputs(12)));

}  // namespace
}  // namespace Solitaire::Spider
