// Which piles are being animated, and so take no touches and no tapped runs. A lock is a flag, not a count.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Solitaire {

class IDataSource;

class TableauLock {
public:
    bool IsLock(int tableauId) const { return _lockStates.contains(tableauId) && _lockStates.at(tableauId); }

    bool HasAnyLock() const {
        return std::ranges::any_of(_lockStates, [](const auto& state) { return state.second; });
    }

    void Lock(const std::vector<int>& tableauIds) { Set(tableauIds, true); }
    void Unlock(const std::vector<int>& tableauIds) { Set(tableauIds, false); }

    // "All" is the columns. Free cells and foundations keep their locks.
    void LockAll() { Set(ColumnIds(), true); }
    void UnlockAll() { Set(ColumnIds(), false); }

    void Initialize(IDataSource& /*source*/) { UnlockAll(); }

private:
    static std::vector<int> ColumnIds() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

    void Set(const std::vector<int>& tableauIds, bool isLocked) {
        for (const int id : tableauIds) _lockStates[id] = isLocked;
    }

    std::map<int, bool> _lockStates;
};

}  // namespace Solitaire
