// The spider-solver program, as a shell sees it.
#include "app/program_run.h"

namespace {

using namespace testing;
using namespace Testing;

struct SpiderSolverProgramTest : Sandbox {
    ProgramRun::Ending Run(const std::string& arguments) const {
        return ProgramRun(folder, SPIDER_SOLVER, arguments).Wait();
    }
};

TEST_F(SpiderSolverProgramTest, SolvesTheBatchOfTheGivenFolderAndExits) {
    // saveFolder is taken relative to the folder of config.json, so the result lands in batch/out.
    // The folder below it, 100, is the first three digits of seed 10000050.
    Files::Write(folder / "batch/config.json", R"({"from":10000050,"to":10000050,"saveFolder":"out"})");
    EXPECT_THAT(Run("batch"), FieldsAre(0, Contains("1 of 1 seeds done, 1 won\n")));
    EXPECT_TRUE(Files::Exists(folder / "batch/out/100/10000050_108_689.json"));

    // An end one below the start is an empty range: no seed is run, and that counts as success.
    Files::Write(folder / "config.json", R"({"from":10000050,"to":10000049,"saveFolder":"out"})");
    EXPECT_THAT(Run(""), FieldsAre(0, Contains("0 of 0 seeds done, 0 won\n")));
}

TEST_F(SpiderSolverProgramTest, WhatCannotRunGivesOneClearLineAndAFailure) {
    // Has to come before the loop, which leaves a config.json in the sandbox.
    EXPECT_THAT(Run(""), FieldsAre(Ne(0), ElementsAre(HasSubstr("Can not find config.json"))));
    EXPECT_THAT(Run("--fast"), FieldsAre(Ne(0), ElementsAre(HasSubstr("--fast"))));

    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"from\":\n", "parse error"},
        {"[]", "expected an object"},
        {"{}", "saveFolder"},
        {R"({"saveFolder":"out","maxThreads":0})", "maxThreads"},
        {R"({"saveFolder":"out","maxStep":-1})", "maxStep"},
        {R"({"saveFolder":"out","from":99})", "three digits"},
        {R"({"saveFolder":"out","to":2147483648})", "\"to\""},
    };
    // Rewrites the same config.json in each round. The last value of "to", 2147483648, is one more
    // than a 32-bit int can hold.
    for (const auto& [config, complaint] : cases) {
        Files::Write(folder / "config.json", config);
        EXPECT_THAT(Run(""), FieldsAre(Ne(0), ElementsAre(HasSubstr(complaint)))) << config;
    }
}

TEST_F(SpiderSolverProgramTest, FailsWhenAResultCannotBeWritten) {
    // The folder for results is given the name of the config file itself, which exists as a file,
    // so it cannot be created.
    Files::Write(folder / "config.json", R"({"from":10000010,"to":10000010,"saveFolder":"config.json"})");
    EXPECT_THAT(Run(""), FieldsAre(Ne(0), Contains(HasSubstr("Can not create"))));
}

}  // namespace
