// A growable list of card ids, bottom card first. Any run fits in the object itself, so the runs, moves and events of a
// turn are made and copied without touching the heap. A bad index throws std::out_of_range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "cardgame/cards/card.h"

namespace Solitaire {

class CardIds {
public:
    using value_type = int;
    using const_iterator = const int*;

    CardIds() = default;
    CardIds(std::initializer_list<int> ids) { AddRange(ids); }
    explicit CardIds(std::span<const int> ids) { AddRange(ids); }
    CardIds(const CardIds& other) { *this = other; }
    CardIds& operator=(const CardIds& other);

    int Count() const { return _size; }
    bool IsEmpty() const { return _size == 0; }
    const int* begin() const { return _spilled ? _spilled.get() : _inline; }
    const int* end() const { return begin() + _size; }

    int operator[](int index) const {
        CheckIndex(index, _size);
        return begin()[index];
    }

    // The ids from an index up to the top. Good until the list changes.
    std::span<const int> From(int index) const {
        CheckIndex(index, _size + 1);
        return {begin() + index, end()};
    }

    int IndexOf(int id) const;  // -1 when absent
    bool Contains(int id) const { return IndexOf(id) >= 0; }

    void Add(int id) { AddRange({&id, 1}); }
    void AddRange(std::span<const int> ids);
    void Insert(int index, int id);
    void RemoveAt(int index);
    bool Remove(int id);                   // its first occurrence
    void RemoveRange(const CardIds& ids);  // absent ones are skipped
    void Clear();

    bool operator==(const CardIds& other) const { return std::ranges::equal(*this, other); }

    // As a plain array.
    void MapIds(GameCore::JsonNode& json, std::string_view name);

protected:
    uint32_t _version = 0;  // counts the changes

private:
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) ThrowOutOfRange(index);
    }
    [[noreturn]] static void ThrowOutOfRange(int index);

    int* Items() { return _spilled ? _spilled.get() : _inline; }

    int _size = 0;
    int _capacity = kCardsPerSuit;
    int _inline[kCardsPerSuit];
    std::unique_ptr<int[]> _spilled;
};

}  // namespace Solitaire
