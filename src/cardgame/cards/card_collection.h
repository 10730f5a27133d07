// A pile: card ids from the bottom up, and the rule for what may be put on top. It looks its cards up in the game's
// card list, which it does not own and must not outlive.
#pragma once

#include <limits>

#include "cardgame/cards/card_ids.h"
#include "cardgame/cards/collection_rule.h"
#include "persistence/json_node.h"

namespace Solitaire {

class CardCollection : public GameCore::Serializable, public CardIds {
public:
    static constexpr int kTemporaryId = -1;
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    // A pile that is yet to be read from a file: it has no card list and accepts nothing.
    CardCollection() = default;

    CardCollection(int id, const CardMap& cardMap, CollectionRule rule)
        : _id(id), _canAddIfEmpty(true), _rule(rule), _cardMap(&cardMap) {}

    // Temporary piles, as runs are.
    CardCollection(const CardMap& cardMap, CollectionRule rule) : CardCollection(kTemporaryId, cardMap, rule) {}
    CardCollection(const CardMap& cardMap, const CardCollection& other) : CardCollection(cardMap, other._rule) {
        AddRange(other);
    }

    int Id() const { return _id; }
    CollectionRule Rule() const { return _rule; }
    bool CanAddIfEmpty() const { return _canAddIfEmpty; }
    int MaxCard() const { return _maxCard; }

    void SetCanAddIfEmpty(bool canAddIfEmpty) { _canAddIfEmpty = canAddIfEmpty; }
    void SetMaxCard(int maxCard) { _maxCard = maxCard; }
    void UpdateCardMap(const CardMap& cardMap) { _cardMap = &cardMap; }
    void UpdateRule(CollectionRule rule) { _rule = rule; }

    const Card& CardAt(int index) const { return Resolve((*this)[index]); }
    const Card& First() const { return CardAt(0); }
    const Card& Last() const { return CardAt(Count() - 1); }

    // These take no notice of the rule. Insert puts the card under the bottom one.
    using CardIds::Add;
    using CardIds::IndexOf;
    using CardIds::Insert;
    using CardIds::Remove;
    void Add(const Card& card) { Add(card.id); }
    int IndexOf(const Card& card) const { return IndexOf(card.id); }
    void Insert(const Card& card) { Insert(0, card.id); }
    bool Remove(const Card& card) { return Remove(card.id); }

    // A run must keep this pile's rule at the seam and within itself, unless the pile is empty.
    virtual bool CanAdd(const CardCollection& other) const;
    virtual bool CanAdd(const Card& card) const;
    bool CanAdd(int cardId) const { return CanAdd(Resolve(cardId)); }

    bool TryAdd(const CardCollection& other);
    bool TryAdd(const Card& card);
    bool TryAdd(int cardId) { return TryAdd(Resolve(cardId)); }

    // Whether the card may lie under the bottom one. The limit on the number of cards does not count here.
    bool CanInsert(const Card& card) const;
    bool TryInsert(const Card& card);
    bool TryInsert(int cardId) { return TryInsert(Resolve(cardId)); }

    // Whether the whole pile keeps the given rule. An empty one does not.
    bool IsAllQualified(CollectionRule rule) const;

    // Over the cards' pseudo values. The solver recognises positions by it, so its step counts depend on every bit.
    int GetHashCode() const;

    void MapFields(GameCore::JsonNode& json) override;

private:
    const CardMap& Cards() const {
        if (!_cardMap) ThrowUnlinked();
        return *_cardMap;
    }
    const Card& Resolve(int cardId) const { return Cards().at(static_cast<size_t>(cardId)); }
    bool Keeps(CollectionRule rule, const CardIds& ids) const;
    [[noreturn]] static void ThrowUnlinked();

    int _id = 0;
    bool _canAddIfEmpty = false;
    CollectionRule _rule = CollectionRule::None;
    int _maxCard = kNoLimit;
    const CardMap* _cardMap = nullptr;
};

// One step of the hash that piles and the solver's moves use.
constexpr uint32_t HashStep(uint32_t hash, int value) {
    return hash * 314159 + static_cast<uint32_t>(value);
}

}  // namespace Solitaire
