// Watches the calling thread's use of the heap from its construction on. The benchmarks replace operator new for this.
#pragma once

#include <cstdint>

namespace Bench {

class HeapMeter {
public:
    HeapMeter();

    int64_t Allocations() const;

    // The most that was in use at once, beyond what was in use at the start.
    int64_t PeakBytes() const;

private:
    int64_t _allocationsAtStart;
    int64_t _bytesAtStart;
};

}  // namespace Bench
