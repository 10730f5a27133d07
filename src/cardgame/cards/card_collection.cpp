#include "cardgame/cards/card_collection.h"

#include <stdexcept>

namespace Solitaire {

using CollectionRuleExtension::IsQualified;

bool CardCollection::CanAdd(const CardCollection& other) const {
    if (other.IsEmpty() || Count() + other.Count() > _maxCard) return false;
    if (IsEmpty()) return _canAddIfEmpty;
    return IsQualified(_rule, Last(), Resolve(other[0])) && Keeps(_rule, other);
}

bool CardCollection::CanAdd(const Card& card) const {
    if (Count() + 1 > _maxCard) return false;
    return IsEmpty() ? _canAddIfEmpty : IsQualified(_rule, Last(), card);
}

bool CardCollection::TryAdd(const CardCollection& other) {
    if (!CanAdd(other)) return false;
    AddRange(other);
    return true;
}

bool CardCollection::TryAdd(const Card& card) {
    if (!CanAdd(card)) return false;
    Add(card);
    return true;
}

bool CardCollection::CanInsert(const Card& card) const {
    return IsEmpty() ? _canAddIfEmpty : IsQualified(_rule, card, First());
}

bool CardCollection::TryInsert(const Card& card) {
    if (!CanInsert(card)) return false;
    Insert(card);
    return true;
}

bool CardCollection::IsAllQualified(CollectionRule rule) const {
    return !IsEmpty() && Keeps(rule, *this);
}

int CardCollection::GetHashCode() const {
    uint32_t hash = Count() + 1;
    for (const int id : *this) hash = HashStep(hash, Resolve(id).PseudoValue());
    return static_cast<int>(hash);
}

// The file format has room for a list's spare capacity: only the first "_size" entries of "_items" count.
void CardCollection::MapFields(GameCore::JsonNode& json) {
    using enum CollectionRule;
    std::vector<int> items(begin(), end());
    int size = Count();
    int version = static_cast<int>(_version);

    json.Field("_id", _id);
    json.Field("_canAddIfEmpty", _canAddIfEmpty);
    json.Field("_rule", _rule, None, SameSuit | AlternatingColors | SameColor | BuildingUp | BuildingDown);
    json.Field("_maxCard", _maxCard);
    json.Field("_items", items);
    json.Field("_size", size, 0, static_cast<int>(items.size()));
    json.Field("_version", version);
    if (!json.IsReading()) return;

    items.resize(std::min<size_t>(size, items.size()));
    Clear();
    AddRange(items);
    _version = static_cast<uint32_t>(version);
}

bool CardCollection::Keeps(CollectionRule rule, const CardIds& ids) const {
    for (int i = 1; i < ids.Count(); ++i) {
        if (!IsQualified(rule, Resolve(ids[i - 1]), Resolve(ids[i]))) return false;
    }
    return true;
}

void CardCollection::ThrowUnlinked() {
    throw std::logic_error("The pile is not linked to a card list");
}

}  // namespace Solitaire
