#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

namespace {

// Signal buses, service slots and the type registry last for a whole process, and tests count on finding them empty.
class OneTestPerProcess final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        std::fputs("Run these tests through ctest, or pick one with --gtest_filter.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
    return RUN_ALL_TESTS();
}
