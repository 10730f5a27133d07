// A fuzzing run over numbered inputs, each damaged by mutations of its own seed, so that a failing input names itself
// and comes back alike: `shortForm` inputs in the suite, and more in the long form (see FuzzInputs).
#pragma once

#include <cstdint>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/mutations.h"

namespace Testing {

// Each input must throw nothing and leave no exception in the log; its warnings are let go. The run stops at the
// first fatal failure.
template <class Harness, class Feed>
void FuzzEachInput(Harness& harness, int shortForm, Feed feed) {
    for (int input = 0; input < FuzzInputs(shortForm); ++input) {
        SCOPED_TRACE(fmt::format("input {}", input));
        Mutations mutations(static_cast<uint32_t>(input));
        ASSERT_NO_THROW(feed(mutations));
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_THAT(harness.TakeExceptions(), testing::IsEmpty());
        harness.TakeWarnings();
    }
}

}  // namespace Testing
