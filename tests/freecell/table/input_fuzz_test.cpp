// Damaged inputs of every kind that FreeCell reads, each driven as far as the game takes it: a saved game to a move on
// it, records, preferences and configuration texts to the start-up that reads them. Most go through the layer that
// reads them, with the start-up's jobs but no window; a sample goes through the whole program, which must reach a
// table that agrees with its picture and takes a move.
#include <nlohmann/json.hpp>

#include "freecell/freecell_rig.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/statistics_data.h"
#include "freecell/table/freecell_game.h"
#include "platform/core/application.h"
#include "platform/core/preferences.h"
#include "shell/boot_rig.h"
#include "shell/config/level_config.h"
#include "support/damaged_save.h"
#include "support/fuzz_run.h"
#include "support/mutations.h"

namespace Solitaire::FreeCell {
namespace {

using namespace Testing;
using testing::IsEmpty;

const Files::Path kCorpusFolder = Files::Path(TESTS_FOLDER) / "freecell/table/fuzz_inputs";

// The files that the start-up reads: the records of the profile and of the shared folder, and the preferences.
std::vector<std::string> StartUpFiles(const Corpus& corpus) {
    std::vector<std::string> names;
    for (const auto& [path, text] : corpus) {
        if (path != FreeCellGame::kSaveFileName && !path.starts_with("Services/")) names.push_back(path);
    }
    return names;
}

// --- The reading layer

struct FreeCellReadingFuzz : BootRig {
    FreeCellReadingFuzz() { GameCore::TypeCollector::Load(FreeCellTypes()); }

    void Boot(std::vector<DefaultConfig> configs = DefaultConfig::LoadAll("freecell")) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
        WriteCorpus(folder, corpus);
        if (_damage) Files::Write(folder / _damage->first, _damage->second);
        Restart();
        LoadConfigs(std::move(configs));
        Preferences::GetInt("GDPR_Consent");
        Get<FreeCellUserData>();
        Get<StatisticsData>();
        Get<LevelConfig>();
    }

    // Each input starts with no file damaged.
    template <class Feed>
    void Fuzz(int shortForm, Feed feed) {
        FuzzEachInput(*this, shortForm, [&](Mutations& mutations) {
            _damage.reset();
            feed(mutations);
        });
    }

    void Damage(const std::string& file, std::string text) { _damage.emplace(file, std::move(text)); }

    const Corpus corpus = ReadCorpus(kCorpusFolder);

private:
    std::optional<std::pair<std::string, std::string>> _damage;
};

TEST_F(FreeCellReadingFuzz, ADamagedSavedGameLoadsSoundAndTakesAMoveOrCostsAWarning) {
    const std::string sound = corpus.at(FreeCellGame::kSaveFileName);
    int loaded = 0;
    Fuzz(400,
         [&](Mutations& mutations) { Testing::PlayDamagedSave<FreeCellRig>(*this, mutations.Mutate(sound), loaded); });
    EXPECT_GT(loaded, 0) << "No mutation left a game that loads, so none was played";
}

TEST_F(FreeCellReadingFuzz, DamagedRecordsPreferencesAndConfigurationTextsStartUp) {
    const std::vector<std::string> files = StartUpFiles(corpus);
    const std::vector<DefaultConfig> sound = DefaultConfig::LoadAll("freecell");
    Fuzz(120, [&](Mutations& mutations) {
        std::vector<DefaultConfig> configs = sound;
        if (mutations.Pick(2) == 0) {
            const std::string& file = files[mutations.Pick(files.size())];
            Damage(file, mutations.Mutate(corpus.at(file)));
        } else {
            DefaultConfig& damaged = configs[mutations.Pick(configs.size())];
            damaged.text = mutations.Mutate(damaged.text);
        }
        Boot(std::move(configs));
    });
}

// --- The whole program

class FreeCellProgramFuzz : public FreeCellGame, public testing::WithParamInterface<int> {
public:
    const Corpus corpus = ReadCorpus(kCorpusFolder);
};

TEST_F(FreeCellProgramFuzz, TheUndamagedInputsResumeTheSavedGame) {
    WriteCorpus(folder, corpus);
    Start();
    EXPECT_EQ(Data().seed, Platform::ParseJson(corpus.at(kSaveFileName)).at("seed"));
    ExpectPlayable();
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Ignoring"))));
}

TEST_P(FreeCellProgramFuzz, ADamagedInputStillGivesAPlayableGame) {
    SCOPED_TRACE(fmt::format("input {}", GetParam()));
    Mutations mutations(static_cast<uint32_t>(GetParam()));
    WriteCorpus(folder, corpus);
    const std::vector<std::string> files = StartUpFiles(corpus);
    switch (GetParam() % 3) {
        case 0: Files::Write(folder / kSaveFileName, mutations.Mutate(corpus.at(kSaveFileName))); break;
        case 1: {
            const std::string& file = files[mutations.Pick(files.size())];
            Files::Write(folder / file, mutations.Mutate(corpus.at(file)));
            break;
        }
        default: {
            const auto configs = DefaultConfig::LoadAll("freecell");
            const DefaultConfig& config = configs[mutations.Pick(configs.size())];
            UseAssetsWith(folder / "assets", "config/" + config.name + ".json", mutations.Mutate(config.text));
        }
    }
    Start();
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(Sample, FreeCellProgramFuzz, testing::Range(0, FuzzInputs(6)));

}  // namespace
}  // namespace Solitaire::FreeCell
