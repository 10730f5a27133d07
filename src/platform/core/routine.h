// Work that is spread over frames, written as a coroutine:
//
//     Routine Toast::Show() {
//         co_await SlideIn();              // another routine, run to its end
//         co_await WaitForSeconds(3);
//         co_await WaitUntil([&] { return !_isHeld; });
//     }
//
// Calling it does nothing; a RoutineScheduler, or an enclosing routine, starts it. Take parameters by value: a
// reference may be dead by the time the routine resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/clock.h"

namespace Platform {

// The two moments of a frame at which routines resume.
enum class RoutinePhase { AfterUpdate, EndOfFrame };

// Where a routine, with all that is nested in it, has stopped, and what it is waiting for. A routine that asks for no
// frame lets the loop rest, and resumes in whatever frame something else brings about.
struct Suspension {
    std::coroutine_handle<> resumeAt;
    RoutinePhase phase = RoutinePhase::AfterUpdate;
    double notBefore = 0;
    std::function<bool()> condition;
    bool asksForFrame = true;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension* suspension = nullptr;  // the outermost routine's, kept by the scheduler
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Awaiting a routine runs it at once, and the caller goes on in the very step in which it ends.
    bool await_ready() const { return !_frame || _frame.done(); }
    Frame await_suspend(Frame caller) const {
        _frame.promise().caller = caller;
        _frame.promise().suspension = caller.promise().suspension;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Resumes in the next frame, after the objects' per-frame callbacks.
struct WaitForNextFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const { *frame.promise().suspension = {.resumeAt = frame}; }
};

// Resumes when the frame has been drawn.
struct WaitForEndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const {
        *frame.promise().suspension = {.resumeAt = frame, .phase = RoutinePhase::EndOfFrame};
    }
};

// The same two, for a routine that looks at something which changes only within frames: they let the loop rest.
struct WaitForAnyFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const {
        *frame.promise().suspension = {.resumeAt = frame, .asksForFrame = false};
    }
};

struct WaitForEndOfAnyFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const {
        *frame.promise().suspension = {.resumeAt = frame, .phase = RoutinePhase::EndOfFrame, .asksForFrame = false};
    }
};

// Resumes in the first later frame by which the time has passed.
class WaitForSeconds : public std::suspend_always {
public:
    explicit WaitForSeconds(double seconds) : _seconds(seconds) {}

    void await_suspend(Routine::Frame frame) const {
        *frame.promise().suspension = {.resumeAt = frame, .notBefore = Clock::Time() + _seconds};
    }

private:
    double _seconds;
};

// Asks now, and then once a frame, until the answer is yes.
template <class Condition>
class WaitUntil : public std::suspend_always {
    // g++ 12 can destroy the captures of a lambda inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine's locals outlive it");

public:
    explicit WaitUntil(Condition condition) : _condition(condition) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Frame frame) const {
        *frame.promise().suspension = {.resumeAt = frame, .condition = _condition};
    }

private:
    Condition _condition;
};

}  // namespace Platform
