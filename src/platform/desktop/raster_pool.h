// Rasterises artworks on a few threads of its own. A frame that needs many new ones then waits for the slowest rather
// than for them all in turn, and art that is about to come into view can be ready before it does.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/scene/picture.h"

namespace Desktop {

class RasterPool {
public:
    // Where a raster shows at all and where it is opaque, which tells whether others may be laid over it.
    struct Coverage {
        SDL_Rect shown{};                             // around every pixel that is not clear
        std::vector<std::pair<int, int>> opaqueRows;  // in each row, the longest run of opaque pixels, from and to
    };

    struct Raster {
        Surface surface;
        bool isOpaque = false;
        Coverage coverage;
        std::exception_ptr error;  // from the rasteriser, instead of a surface
    };

    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    // What the frame being painted shows is drawn before what is wanted only ahead of need.
    enum class Need { Now, Ahead };

    // Queues it, unless it is queued, under way or done already. One wanted ahead that is now needed moves up.
    void Request(const Platform::Artwork& artwork, Need need);
    bool HasRequested(const Platform::Artwork& artwork) const;

    // Its raster, now: one still in the queue is drawn by the caller, one under way is waited for while the caller
    // draws others that are needed now, and one never asked for is drawn here as well. The pool then forgets it.
    Raster Take(const Platform::Artwork& artwork);

    // Those that are done, which the pool then forgets.
    std::vector<std::pair<Platform::Artwork, Raster>> TakeFinished();

private:
    void Work(const std::stop_token& stop);
    // The first in the queue, with the lock held on entry and on return but not while drawing.
    void DrawNext(std::deque<Platform::Artwork>& queue, std::unique_lock<std::mutex>& lock);
    bool IsQueued(const Platform::Artwork& artwork) const;

    // SDL shares one description of a pixel format among the surfaces of it, made by whichever thread asks first and
    // guarded by a lock that the thread sanitizer cannot see. Made here, before the threads start, it is not theirs.
    Owned<SDL_PixelFormat, SDL_FreeFormat> _format;
    mutable std::mutex _mutex;
    std::condition_variable_any _queued;
    std::condition_variable _finished;
    std::deque<Platform::Artwork> _now;
    std::deque<Platform::Artwork> _ahead;
    std::set<Platform::Artwork> _underWay;
    std::map<Platform::Artwork, Raster> _done;
    std::vector<std::jthread> _threads;
};

}  // namespace Desktop
