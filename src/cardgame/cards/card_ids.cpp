/*
 * Edits the list in place, in the inline array or, once that is outgrown, in a heap array that
 * then stays in use. Construction, assignment and adding go through `AddRange`, the one place that
 * grows the storage. A change raises `_version`; assignment takes over the other list's number.
 */
#include "cardgame/cards/card_ids.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "persistence/json_node.h"

namespace Solitaire {

CardIds& CardIds::operator=(const CardIds& other) {
    // Without this, setting the size to zero would empty the source as well.
    if (this == &other) return *this;
    _size = 0;
    AddRange(other);
    _version = other._version;
    return *this;
}

int CardIds::IndexOf(int id) const {
    const int* found = std::find(begin(), end(), id);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void CardIds::AddRange(std::span<const int> ids) {
    const int newSize = _size + static_cast<int>(ids.size());

    // The ids may be this list's own, so the old array stays until they have been copied.
    std::unique_ptr<int[]> outgrown;
    if (newSize > _capacity) {
        // Twice the need, so adding cards one by one seldom reallocates: outgrown at 30 ids, the
        // list gets room for 60.
        _capacity = 2 * newSize;
        auto larger = std::make_unique_for_overwrite<int[]>(_capacity);
        std::copy(begin(), end(), larger.get());
        outgrown = std::exchange(_spilled, std::move(larger));
    }

    std::ranges::copy(ids, Items() + _size);
    _size = newSize;
    ++_version;
}

void CardIds::Insert(int index, int id) {
    CheckIndex(index, _size + 1);
    Add(id);
    // The new id went on top and is now turned down into place: 99 put at index 1 of 10, 20, 30
    // gives 10, 20, 30, 99, then 10, 99, 20, 30.
    std::rotate(Items() + index, Items() + _size - 1, Items() + _size);
}

void CardIds::RemoveAt(int index) {
    CheckIndex(index, _size);
    std::copy(begin() + index + 1, end(), Items() + index);
    --_size;
    ++_version;
}

bool CardIds::Remove(int id) {
    const int index = IndexOf(id);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void CardIds::RemoveRange(const CardIds& ids) {
    // Top card first: a run then comes off without anything having to close up.
    for (int i = ids.Count() - 1; i >= 0; --i) Remove(ids[i]);
}

void CardIds::Clear() {
    _size = 0;
    ++_version;
}

void CardIds::MapIds(GameCore::JsonNode& json, std::string_view name) {
    std::vector<int> ids(begin(), end());
    json.Field(name, ids);
    if (json.IsReading()) *this = CardIds(ids);
}

void CardIds::ThrowOutOfRange(int index) {
    throw std::out_of_range(fmt::format("There is no card at index {}", index));
}

}  // namespace Solitaire
