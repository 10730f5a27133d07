// What a game of Spider and a game of FreeCell have in common: a numbered deal, its cards and piles, and the moves that
// are open right now.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "cardgame/cards/sub_card_collection.h"
#include "cardgame/pipeline/game_data.h"

namespace Solitaire {

// A legal move, and how good it looks.
struct HintScoreData {
    float score = 0;
    SubCardCollection subCardCollection;
    int toCollectionId = 0;
};

class CardGameData : public IGameData {
public:
    // No stored score, time or version may exceed this, which leaves room to go on counting.
    static constexpr int kLargestCount = 1'000'000'000;

    virtual bool IsWon() const = 0;

    // These throw std::out_of_range for an id that names nothing.
    CardCollection& Pile(int id) { return *cardCollectionMap.at(id); }
    const CardCollection& Pile(int id) const { return *cardCollectionMap.at(id); }
    Card& CardWithId(int id) { return cardMap.at(static_cast<size_t>(id)); }

    // Whether the run still lies on top of the pile it was found in. Safe to ask of a run from an earlier game.
    bool Holds(const SubCardCollection& run) const;

    int seed = 0;
    int time = 0;  // seconds played
    Solitaire::GameType GameType = GameType::Random;
    CardMap cardMap;
    std::map<int, CardCollection*> cardCollectionMap;  // the piles themselves are members of the subclass

    // Rebuilt at the end of every turn that changed the game, and never stored.
    std::vector<SubCardCollection> availableSubCardCollections;
    std::vector<HintScoreData> hintScoreDatas;

protected:
    // Makes a row of empty piles with consecutive ids.
    template <class Piles>
    void LayOut(Piles& piles, int firstId, CollectionRule rule) {
        int id = firstId;
        for (auto& pile : piles) pile = {id++, cardMap, rule};
        Link(piles);
    }

    template <class Piles>
    void Link(Piles& piles) {
        for (CardCollection& pile : piles) {
            pile.UpdateCardMap(cardMap);
            cardCollectionMap[pile.Id()] = &pile;
        }
    }

    template <class Piles>
    static int CountEmpty(const Piles& piles) {
        return static_cast<int>(std::ranges::count_if(piles, [](const CardIds& pile) { return pile.IsEmpty(); }));
    }

    // "Version", "GameState" and "GameType", which stand together in both games' files.
    void MapStatus(JsonNode& json);
};

}  // namespace Solitaire
