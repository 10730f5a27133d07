/*
 * Exercises the data system on real files in a sandbox folder: where records of each kind are
 * stored, how defaults and damaged files are treated, and what a failed save leaves behind. Store
 * changes a record and saves it, Restart replaces the system with one that knows only the files,
 * and Disk lists what is there. Record types have to be loaded before the system loads, since the
 * files name their type.
 */
#include "persistence/data_system.h"

#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

// The twin number makes a second, distinct class of the same kind, as Volume is beside Settings. A
// record that nothing was read into has value 7.
template <DataType kType, int kTwin = 0>
struct Record : Data {
    // The member function hides the enum of the same name inside the class, so the return type
    // needs its namespace.
    GameCore::DataType DataType() const override { return kType; }
    void MapRecord(JsonNode& json) override { json.Field("value", value); }
    int value = 7;
};

using Settings = Record<DataType::CommonShared>;
using Volume = Record<DataType::CommonShared, 1>;
using Rating = Record<DataType::SeparatedShared>;
using Progress = Record<DataType::SeparatedProfile>;
using Scratch = Record<DataType::CommonProfile>;
using Config = Record<DataType::DontSave>;

struct Watchful : Record<DataType::SeparatedShared, 1> {
    bool SerializationEvent() const override { return true; }
    void OnLoaded(IDataSystem&) override { events += "loaded "; }
    void OnSaved(IDataSystem&) override { events += "saved "; }
    std::string events;
};

struct DataSystemTest : Sandbox {
    DataSystemTest() {
        static const TypeModule kTypes{
            Type::Of<Settings, Data>("Game.Settings"), Type::Of<Volume, Data>("Game.Volume"),
            Type::Of<Rating, Data>("Game.Rating"),     Type::Of<Progress, Data>("Game.Progress"),
            Type::Of<Watchful, Data>("Game.Watchful"),
        };
        TypeCollector::Load(kTypes);
        Restart();
    }

    template <class System = DataSystem>
    void Restart() {
        // The old system goes with this assignment, so tests call Get again after a restart and do
        // not hold a record across it.
        data = std::make_unique<System>(std::make_unique<JsonDataSerializer>());
        data->Load();
    }

    template <class T>
    void Store(int value) {
        data->Get<T>().value = value;
        data->Get<T>().Save(true);
    }

    std::map<std::string, std::string> Disk() const {
        // A sorted map, so the expected files can be listed in path order whatever order the
        // directory gives.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Files::Read(entry);
        }
        return files;
    }

    std::unique_ptr<DataSystem> data;
};

TEST_F(DataSystemTest, EachKindGoesToItsFileAndComesBack) {
    Store<Settings>(1);
    Store<Volume>(2);
    Store<Rating>(3);
    Store<Progress>(4);
    Store<Progress>(5);
    Store<Scratch>(6);
    Store<Config>(6);
    EXPECT_EQ(data->Get<Config>().Version, 1);
    // Settings and Volume share one file as an array, while Rating and Progress have files named
    // after their types. Saving Progress twice gives Version 2. Scratch and Config reach no file,
    // though Config still counts its save.
    EXPECT_THAT(Disk(),
                ElementsAre(Pair("DefaultProfile/Game.Progress", R"({"$type":"Game.Progress","value":5,"Version":2})"),
                            Pair("SharedData/Common", R"([{"$type":"Game.Settings","value":1,"Version":1},)"
                                                      R"({"$type":"Game.Volume","value":2,"Version":1}])"),
                            Pair("SharedData/Game.Rating", R"({"$type":"Game.Rating","value":3,"Version":1})")));

    Restart();
    EXPECT_THAT((std::array{data->Get<Settings>().value, data->Get<Volume>().value, data->Get<Rating>().value,
                            data->Get<Progress>().value, data->Get<Progress>().Version, data->Get<Config>().value}),
                ElementsAre(1, 2, 3, 5, 2, 7));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(DataSystemTest, ADefaultCountsOnlyForARecordThatDoesNotExistYet) {
    Store<Rating>(1);
    Restart();
    data->SetDefault<Rating>(R"({"value":2})");
    data->SetDefault<Config>(R"({"value":3})");
    data->SetDefault<Config>(R"({"value":4})");
    data->SetDefault<Config>("");
    // The first Get creates the record, with the later default of 4 in place of 3. The default of
    // 5 comes after that and changes nothing.
    const Config& config = data->Get<Config>();
    data->SetDefault<Config>(R"({"value":5})");

    EXPECT_EQ(data->Get<Rating>().value, 1);
    EXPECT_EQ(&data->Get<Config>(), &config);
    EXPECT_EQ(config.value, 4);
}

TEST_F(DataSystemTest, AnUnusableDefaultGivesOneWarningAndTheClassesOwnValues) {
    for (const char* text :
         {"{", "null", "[]", R"({"value":1,"Version":"x"})", R"({"$type":"Game.Rating","value":1})"}) {
        Restart();
        data->SetDefault<Config>(text);
        // A default is taken whole or not at all: the value of 1 beside a bad Version or a foreign
        // type is dropped too.
        EXPECT_EQ(data->Get<Config>().value, 7) << text;
        EXPECT_EQ(&data->Get<Config>(), &data->Get<Config>());
        EXPECT_THAT(TakeWarnings(), SizeIs(1)) << text;
    }
}

TEST_F(DataSystemTest, ADamagedFileCostsAWarningAndOnlyItsOwnRecord) {
    Store<Progress>(1);
    // Broken, mistyped and oversized content: 99999999999 does not fit an int, and 100,000 open
    // brackets could exhaust the stack of a parser that recurses without a limit.
    const std::string damaged[] = {
        "",
        R"({"$type":"Game.Rating","val)",
        R"({"value":1})",
        "[1]",
        R"({"$type":"Game.Unknown"})",
        R"({"$type":"Game.Rating","value":99999999999})",
        std::string(100'000, '['),
    };
    for (const std::string& text : damaged) {
        Files::Write(folder / "SharedData/Game.Rating", text);
        Files::Write(folder / "SharedData/Common", text);
        Restart();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Common"), HasSubstr("Game.Rating"))) << text.substr(0, 50);
        EXPECT_EQ(data->Get<Rating>().value, 7);
        EXPECT_EQ(data->Get<Progress>().value, 1);
    }
}

TEST_F(DataSystemTest, ARecordKeepsWhatReadsAndItsDamagedFileIsKeptOnceBesideIt) {
    const std::string rating = R"({"$type":"Game.Rating","value":"7","Version":5})";
    const std::string common =
        R"([{"$type":"Game.Settings","value":1},{"$type":"Game.Unknown"},{"$type":"Game.Volume","value":true}])";
    Files::Write(folder / "SharedData/Game.Rating", rating);
    Files::Write(folder / "SharedData/Common", common);
    Restart();
    // A file with readable parts loses only the bad ones. The warnings give the path inside the
    // file: "[1]" is the unknown type, "[2].value" the boolean in Volume, which then keeps 7.
    EXPECT_THAT(TakeWarnings(),
                UnorderedElementsAre(AllOf(HasSubstr("SharedData/Game.Rating"), HasSubstr(R"("value")")),
                                     AllOf(HasSubstr("SharedData/Common"), HasSubstr(R"("[1]")")),
                                     AllOf(HasSubstr("SharedData/Common"), HasSubstr(R"("[2].value")"))));
    EXPECT_EQ(std::pair(data->Get<Rating>().value, data->Get<Rating>().Version), std::pair(7, 5));
    EXPECT_EQ(std::pair(data->Get<Settings>().value, data->Get<Volume>().value), std::pair(1, 7));

    // The first save over a damaged file puts the old content beside it before writing. Common is
    // copied whole, though only Volume is stored.
    Store<Rating>(2);
    Store<Volume>(3);
    EXPECT_EQ(Files::Read(folder / "SharedData/Game.Rating.damaged"), rating);
    EXPECT_EQ(Files::Read(folder / "SharedData/Common.damaged"), common);

    // Once: the next saves write over a sound file.
    Files::Delete(folder / "SharedData/Game.Rating.damaged");
    Store<Rating>(3);
    EXPECT_FALSE(Files::Exists(folder / "SharedData/Game.Rating.damaged"));

    // A copy is never read as a record.
    Restart();
    EXPECT_EQ(std::tuple(data->Get<Rating>().value, data->Get<Settings>().value, data->Get<Volume>().value),
              std::tuple(3, 1, 3));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(DataSystemTest, AFileThatCanNotBeReadAtAllIsKeptToo) {
    Files::Write(folder / "DefaultProfile/Game.Progress", R"({"$type":"Game.Progress","val)");
    Restart();
    Store<Progress>(1);
    EXPECT_EQ(Files::Read(folder / "DefaultProfile/Game.Progress.damaged"), R"({"$type":"Game.Progress","val)");
}

TEST_F(DataSystemTest, AKeptCopyThatCanNotBeWrittenLeavesTheDamagedFileAlone) {
    Files::Write(folder / "SharedData/Game.Rating", R"({"$type":"Game.Rating","value":"damaged by a long text"})");
    Restart();
    // Clears the load's warnings, so the one counted below belongs to the failed save.
    TakeWarnings();
    {
        const FullDisk fullDisk;
        // Without room for the copy the save gives up and leaves the damaged file in place. The
        // copy is still owed, and the next save makes it.
        Store<Rating>(2);
    }
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_THAT(Files::Read(folder / "SharedData/Game.Rating"), HasSubstr("damaged"));
    Store<Rating>(2);
    EXPECT_THAT(Files::Read(folder / "SharedData/Game.Rating.damaged"), HasSubstr("damaged"));
}

TEST_F(DataSystemTest, TheContentDecidesTheClassAndDotFilesAreSkipped) {
    // The type named in the text picks the class, not the folder or file name. The dot file would
    // bring 3 if it were read, and the null entry does not stop the one after it.
    Files::Write(folder / "SharedData/anything", R"({"$type":"Game.Progress","value":1})");
    Files::Write(folder / "DefaultProfile/Common", R"([null,{"$type":"Game.Volume","value":2}])");
    Files::Write(folder / "DefaultProfile/.Game.Progress.tmp", R"({"$type":"Game.Progress","value":3})");
    Restart();
    EXPECT_EQ(data->Get<Progress>().value, 1);
    EXPECT_EQ(data->Get<Volume>().value, 2);
}

TEST_F(DataSystemTest, AClassThatWasUnknownAtTheLoadCannotOverwriteItsFile) {
    using Latecomer = Record<DataType::SeparatedProfile, 1>;
    static const TypeModule kLate{Type::Of<Latecomer, Data>("Game.Latecomer")};
    TypeCollector::Load(kLate);
    // A fresh record could be saved over a file that the load did not match to a class, so Get
    // refuses instead.
    EXPECT_THROW(data->Get<Latecomer>(), std::logic_error);
}

TEST_F(DataSystemTest, AFailedSaveWarnsAndKeepsBothTheOldFileAndTheChange) {
    Store<Rating>(1);
    const auto before = Disk();
    {
        const FullDisk fullDisk;
        // Both saves are tried although the value is the same, giving two warnings. The change
        // stays in memory, so the later Save(false) still writes 2.
        Store<Rating>(2);
        Store<Rating>(2);
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Game.Rating"), HasSubstr("Game.Rating")));
    EXPECT_EQ(Disk(), before);

    data->Get<Rating>().Save(false);
    Restart();
    EXPECT_EQ(data->Get<Rating>().value, 2);
}

TEST_F(DataSystemTest, SideFilesLieInTheRecordsOwnFolderAndAreNotLoadedAtStart) {
    // A record made outside the data system has no folder to keep side files in.
    Rating stray;
    stray.SaveCustom("1", "nowhere");
    EXPECT_EQ(stray.LoadCustom("1"), "");

    data->Get<Rating>().SaveCustom("123", "d:14\n");
    EXPECT_THAT(Disk(), ElementsAre(Pair("SharedData/Custom_Game.Rating/123", "d:14\n")));
    Restart();
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("--- Save file: 123"));

    Rating& rating = data->Get<Rating>();
    EXPECT_EQ(rating.LoadCustom("123"), "d:14\n");
    rating.DeleteCustom("123");
    rating.DeleteCustom("123");
    EXPECT_EQ(rating.LoadCustom("123"), "");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(DataSystemTest, ARecordHearsOfLoadsAndSavesAndItsListenersOnlyWhenAsked) {
    Watchful& record = data->Get<Watchful>();
    record.OnDataChanged.Add([&] { record.events += "changed "; });
    record.Save(false);
    record.Save(true);
    // OnLoaded comes even with no file there. Both saves reach OnSaved, and the listener runs
    // after it, for Save(true) only.
    EXPECT_EQ(record.events, "loaded saved saved changed ");
}

struct BackwardsDataSystem : DataSystem, IDataCrypto {
    using DataSystem::DataSystem;
    // The system is its own cipher. Restart calls Load once construction is over, so this override
    // is already in force.
    const IDataCrypto* DataCrypto() const override { return this; }
    std::string Encrypt(std::string_view text) const override { return {text.rbegin(), text.rend()}; }
    // Reversing twice gives the text back, so one function does both.
    std::string Decrypt(std::string_view bytes) const override { return Encrypt(bytes); }
};

TEST_F(DataSystemTest, ACipherCoversWritingAndReading) {
    Restart<BackwardsDataSystem>();
    Store<Rating>(1);
    // The JSON object is written backwards, so the file starts with its closing brace.
    EXPECT_THAT(Disk(), ElementsAre(Pair(_, StartsWith("}"))));
    Restart<BackwardsDataSystem>();
    EXPECT_EQ(data->Get<Rating>().value, 1);
}

}  // namespace
