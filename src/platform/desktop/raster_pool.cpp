/*
 * Draws artwork on several threads and hands the rasters to whoever asks. An artwork moves from
 * one of two queues, urgent or ahead of need, to the set under way and then to the finished ones,
 * where it stays until it is taken. One mutex guards all of these and is released while drawing.
 * Take does not depend on the threads: it draws what is still queued itself, and helps with urgent
 * work while it waits.
 */
#include "platform/desktop/raster_pool.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/desktop/rasteriser.h"

namespace Desktop {
namespace {

// In ARGB, as rasters are.
RasterPool::Coverage CoverageOf(const SDL_Surface& surface) {
    constexpr int kAlphaShift = 24;
    constexpr uint32_t kOpaque = 0xFF;
    RasterPool::Coverage coverage;
    coverage.opaqueRows.resize(surface.h);
    glm::ivec2 from(surface.w, surface.h);
    glm::ivec2 to(0);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may include padding, so it is divided by the four bytes of a
        // pixel.
        const auto* row = static_cast<const uint32_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch / 4;
        auto& longest = coverage.opaqueRows[y];
        int run = 0;  // where the run of opaque pixels up to here begins
        for (int x = 0; x < surface.w; ++x) {
            const uint32_t alpha = row[x] >> kAlphaShift;
            if (alpha > 0) {
                from = min(from, {x, y});
                to = max(to, {x + 1, y + 1});
            }
            // In a row whose pixels 1, 2, 4, 5 and 6 are opaque, the run restarts at 4 and the
            // longest becomes {4, 7}, its end being one past the last pixel. Of equal runs the
            // first is kept.
            if (alpha < kOpaque) {
                run = x + 1;
            } else if (x + 1 - run > longest.second - longest.first) {
                longest = {run, x + 1};
            }
        }
    }
    // Without a visible pixel the corners were never moved, and `shown` stays as it was made.
    if (to.x > from.x) coverage.shown = {from.x, from.y, to.x - from.x, to.y - from.y};
    return coverage;
}

RasterPool::Raster Draw(const Platform::Artwork& artwork) {
    RasterPool::Raster raster;
    try {
        raster.surface = Rasterise(artwork);
        raster.isOpaque = IsOpaque(*raster.surface);
        raster.coverage = CoverageOf(*raster.surface);
    } catch (...) {
        raster.error = std::current_exception();
    }
    return raster;
}

}  // namespace

RasterPool::RasterPool(int threads) : _format(Checked(SDL_AllocFormat(kRasterFormat), "describe a pixel format")) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

// The threads are told to stop and joined as they go, before the queue that they wait on.
RasterPool::~RasterPool() = default;

void RasterPool::Request(const Platform::Artwork& artwork, Need need) {
    {
        const std::lock_guard lock(_mutex);
        // Whatever is urgent, under way or finished is not queued twice. An artwork that waits in
        // the other queue is moved over when it becomes urgent, but not back.
        if (std::ranges::find(_now, artwork) != _now.end() || _underWay.contains(artwork) || _done.contains(artwork)) {
            return;
        }
        const auto ahead = std::ranges::find(_ahead, artwork);
        if (ahead != _ahead.end()) {
            if (need == Need::Ahead) return;
            _ahead.erase(ahead);
        }
        (need == Need::Now ? _now : _ahead).push_back(artwork);
    }
    // The lock is released by now, so the woken thread need not wait for it.
    _queued.notify_one();
}

bool RasterPool::HasRequested(const Platform::Artwork& artwork) const {
    const std::lock_guard lock(_mutex);
    return IsQueued(artwork) || _underWay.contains(artwork) || _done.contains(artwork);
}

RasterPool::Raster RasterPool::Take(const Platform::Artwork& artwork) {
    std::unique_lock lock(_mutex);
    // Once out of the queues, no worker can start on it, and the caller draws it without the lock.
    // The same happens to an artwork that was not requested.
    if (IsQueued(artwork)) {
        std::erase(_now, artwork);
        std::erase(_ahead, artwork);
    } else if (_underWay.contains(artwork) || _done.contains(artwork)) {
        // Rather than idle, the caller draws what else the frame needs.
        while (!_done.contains(artwork)) {
            if (_now.empty()) {
                // It also wakes for new urgent work, so that the caller can go on helping.
                _finished.wait(lock, [&] { return _done.contains(artwork) || !_now.empty(); });
            } else {
                DrawNext(_now, lock);
            }
        }
        // The raster leaves the pool, so a later request for the artwork draws it again.
        return std::move(_done.extract(artwork).mapped());
    }
    lock.unlock();
    return Draw(artwork);
}

std::vector<std::pair<Platform::Artwork, RasterPool::Raster>> RasterPool::TakeFinished() {
    std::vector<std::pair<Platform::Artwork, Raster>> finished;
    const std::lock_guard lock(_mutex);
    while (!_done.empty()) {
        auto node = _done.extract(_done.begin());
        finished.emplace_back(std::move(node.key()), std::move(node.mapped()));
    }
    return finished;
}

void RasterPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait gives up when a stop is asked for, but still reports whether something is queued;
    // the loop ends once both queues are empty.
    while (_queued.wait(lock, stop, [&] { return !_now.empty() || !_ahead.empty(); })) {
        DrawNext(_now.empty() ? _ahead : _now, lock);
    }
}

// Expects the lock to be held and the queue not to be empty, and holds the lock again on return.
// The artwork goes from the queue to the set under way without a gap, so others find it in one
// place or the other.
void RasterPool::DrawNext(std::deque<Platform::Artwork>& queue, std::unique_lock<std::mutex>& lock) {
    const Platform::Artwork artwork = queue.front();
    queue.pop_front();
    _underWay.insert(artwork);
    lock.unlock();
    Raster raster = Draw(artwork);
    lock.lock();
    _underWay.erase(artwork);
    _done.emplace(artwork, std::move(raster));
    // Several callers may be waiting for different artworks, so all of them look.
    _finished.notify_all();
}

// Callers hold the mutex already; locking it here again would hang.
bool RasterPool::IsQueued(const Platform::Artwork& artwork) const {
    return std::ranges::find(_now, artwork) != _now.end() || std::ranges::find(_ahead, artwork) != _ahead.end();
}

}  // namespace Desktop
