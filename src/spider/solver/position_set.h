// The keys of the positions that a search has seen. One flat table: a million keys take 8 MB and no allocation each,
// where a set of nodes would take five times the memory and a cache miss or two more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Solitaire::Spider::Solver {

class PositionSet {
public:
    // False when the key was there already.
    bool Add(uint32_t key);

private:
    static constexpr uint32_t kFree = 0;

    uint32_t& SlotOf(uint32_t key);
    void Grow();

    int _bits = 10;
    std::vector<uint32_t> _slots = std::vector<uint32_t>(size_t{1} << _bits, kFree);
    size_t _count = 0;
    bool _hasFreeValue = false;  // the one key that no slot can hold
};

}  // namespace Solitaire::Spider::Solver
