#include "spider/solver/position_set.h"

#include <utility>

namespace Solitaire::Spider::Solver {

bool PositionSet::Add(uint32_t key) {
    if (key == kFree) return !std::exchange(_hasFreeValue, true);
    if (std::exchange(SlotOf(key), key) == key) return false;
    if (++_count > _slots.size() / 2) Grow();
    return true;
}

// The slot that holds the key, or else the free one where it belongs.
uint32_t& PositionSet::SlotOf(uint32_t key) {
    // Keys are products and tend to end in zeros, so the slot comes from the top of one more multiplication.
    size_t index = key * uint64_t{0x9E3779B97F4A7C15} >> (64 - _bits);
    while (_slots[index] != kFree && _slots[index] != key) index = (index + 1) & (_slots.size() - 1);
    return _slots[index];
}

void PositionSet::Grow() {
    const std::vector<uint32_t> old = std::exchange(_slots, std::vector<uint32_t>(size_t{1} << ++_bits, kFree));
    for (const uint32_t key : old) {
        if (key != kFree) SlotOf(key) = key;
    }
}

}  // namespace Solitaire::Spider::Solver
