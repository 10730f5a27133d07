/*
 * Pins down when a cached entry ends and what a read gives in its place, moving the clock by hand.
 */
#include "persistence/mem_cache.h"

#include "platform/core/clock.h"
#include "support/sandbox.h"

namespace {

using GameCore::MemCache;
using MemCacheTest = Testing::Sandbox;

TEST_F(MemCacheTest, AnEntryLastsThroughTheSecondInWhichItExpires) {
    MemCache::Set("brief", 1, 0);
    // Added to the present Unix time this passes the range of a 32-bit int, yet the entry must not
    // count as expired.
    MemCache::Set("game_seed", 2, 2147483647);
    Clock::Advance(0.9);
    EXPECT_EQ(MemCache::Get<int>("brief", false), 1);
    Clock::Advance(0.1);
    EXPECT_EQ(MemCache::Get<int>("brief", false), 0);
    EXPECT_EQ(MemCache::Get<int>("game_seed", false), 2);
}

TEST_F(MemCacheTest, AValueIsReplacedByAnotherButNotByNothing) {
    MemCache::Set("key", 1, 60);
    MemCache::Set("key", 2, 60);
    MemCache::Set("key", {}, 60);
    MemCache::Set("", 3, 60);
    EXPECT_EQ(MemCache::Get<int>("", false), 0);
    EXPECT_THROW(MemCache::Get<std::string>("key", false), std::bad_any_cast);
    // True takes the entry out as it is read, so the next read gives 0.
    EXPECT_EQ(MemCache::Get<int>("key", true), 2);
    EXPECT_EQ(MemCache::Get<int>("key", false), 0);
}

}  // namespace
