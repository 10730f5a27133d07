/*
 * Replaces the global new and delete so that they keep per-thread totals, which a meter reads as
 * differences from its start. Bytes are the allocator's usable size, asked again on release, so
 * both sides agree.
 */
#include "heap_meter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

thread_local int64_t allocations = 0;
thread_local int64_t bytesInUse = 0;
thread_local int64_t peakBytes = 0;

}  // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size);
    if (!block) throw std::bad_alloc();
    ++allocations;
    bytesInUse += static_cast<int64_t>(malloc_usable_size(block));
    peakBytes = std::max(peakBytes, bytesInUse);
    return block;
}

void operator delete(void* block) noexcept {
    bytesInUse -= static_cast<int64_t>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}

namespace Bench {

HeapMeter::HeapMeter() : _allocationsAtStart(allocations), _bytesAtStart(bytesInUse) {
    // The peak is one mark per thread, so a new meter resets it for older ones too.
    peakBytes = bytesInUse;
}

int64_t HeapMeter::Allocations() const {
    return allocations - _allocationsAtStart;
}

int64_t HeapMeter::PeakBytes() const {
    return peakBytes - _bytesAtStart;
}

}  // namespace Bench
