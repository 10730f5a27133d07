// What must hold for the saved games of both Spider and FreeCell.
#pragma once

#include <numeric>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "support/rig.h"
#include "support/sandbox.h"

namespace Testing {

inline Platform::Json ReadJson(const Files::Path& file) {
    return Platform::ParseJson(Files::Read(file));
}

inline Lines MemberNames(const Platform::Json& object) {
    Lines names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

// Plays and undoes at random, restarting the program after every turn, and then undoes all the way back.
template <class GameRig>
void CheckLongRandomPlay(int seed, int turns) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto rig = std::make_unique<GameRig>();
    rig->SaveEveryTurn();
    rig->NewGame(seed);

    std::vector<int> deck(rig->Game().cardMap.size());
    std::iota(deck.begin(), deck.end(), 0);
    Lines tables{rig->Table()};  // after each undo step

    for (int turn = 0; turn < turns; ++turn) {
        if (random() % 6 == 0) {
            ASSERT_EQ(rig->Undo(), tables.size() > 1);
            if (tables.size() > 1) tables.pop_back();
        } else {
            rig->PlayAtRandom(random);
            if (rig->Game().EventHistories.size() == tables.size()) tables.push_back(rig->Table());
        }
        ASSERT_EQ(rig->Table(), tables.back()) << "turn " << turn;

        std::vector<int> held;
        for (const auto& [id, pile] : rig->Game().cardCollectionMap)
            held.insert(held.end(), pile->begin(), pile->end());
        std::ranges::sort(held);
        ASSERT_EQ(held, deck) << "turn " << turn;

        auto restarted = std::make_unique<GameRig>();
        ASSERT_TRUE(restarted->Load()) << "turn " << turn;
        ASSERT_EQ(GameCore::ToJson(restarted->Game(), rig->settings), GameCore::ToJson(rig->Game(), rig->settings));
        restarted->SaveEveryTurn();
        rig = std::move(restarted);
    }

    EXPECT_GT(tables.size(), 10) << "The play got nowhere, and so proved nothing";
    for (tables.pop_back(); !tables.empty(); tables.pop_back()) {
        ASSERT_TRUE(rig->Undo());
        ASSERT_EQ(rig->Table(), tables.back());
    }
    EXPECT_FALSE(rig->Undo());
}

// Places in a file, as JSON pointers, and what to put there.
using Damage = std::vector<std::pair<std::string, Platform::Json>>;

// The file must hold a sound game, and each of the damages must make it count as none.
template <class GameRig>
void CheckDamagesAreNoticed(Sandbox& sandbox, const std::vector<Damage>& damages) {
    const Files::Path file = sandbox.folder / GameRig::kFileName;
    const Platform::Json sound = ReadJson(file);
    ASSERT_TRUE(GameRig().Load());

    for (const Damage& damage : damages) {
        SCOPED_TRACE(Platform::Json(damage).dump());
        Platform::Json damaged = sound;
        for (const auto& [place, value] : damage) damaged[Platform::Json::json_pointer(place)] = value;
        Files::Write(file, damaged.dump());

        GameRig rig;
        EXPECT_FALSE(rig.Load());
        EXPECT_EQ(rig.Game().GameState, GameState::NotInitialized);
        EXPECT_THAT(sandbox.TakeWarnings(), testing::SizeIs(1));
    }
}

}  // namespace Testing
