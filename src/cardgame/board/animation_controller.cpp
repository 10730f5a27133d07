#include "cardgame/board/animation_controller.h"

#include <algorithm>
#include <stdexcept>

#include "framework/runner.h"
#include "platform/tween/player.h"

namespace Solitaire {

using GameCore::Runner;

void AnimationController::SetTimeScale(float timeScale) {
    if (!(timeScale > 0)) throw std::invalid_argument("An animation's time scale must be above 0");
    _timeScale = timeScale;
}

AnimationController::~AnimationController() {
    while (const Tween::Ptr sequence = FirstUnfinished()) sequence->Kill();
    for (const auto& [key, routine] : _routines) Runner::StopCoroutine(routine);
}

void AnimationController::Enqueue(Tween::Ref sequence, int dataVersion) {
    const int key = Async ? dataVersion : 0;
    const bool isRunning = _sequences.contains(key);
    if (!isRunning) OpenLine(key);
    _sequences.at(key).push_back(sequence);
    if (isRunning) return;

    // A sequence that is over already ends its line, and may see the next one opened, before this call returns.
    const Platform::RoutineHandle routine = Runner::StartCoroutine(ExecuteAction(key));
    if (_sequences.contains(key)) _routines.try_emplace(key, routine);
}

void AnimationController::CompleteAll() {
    // Sought afresh each time, since the callbacks may call Enqueue or CompleteAll.
    while (const Tween::Ptr sequence = FirstUnfinished()) sequence->Complete(Tween::InnerCallbacks::Run);
    _currentSequences.clear();
    for (auto& [key, waiting] : _sequences) waiting.clear();
}

void AnimationController::OpenLine(int key) {
    if (_sequencesPool.empty()) {
        _sequences.try_emplace(key);
        return;
    }
    _sequencesPool.front().key() = key;
    _sequences.insert(std::move(_sequencesPool.front()));
    _sequencesPool.pop();
}

Platform::Routine AnimationController::ExecuteAction(int key) {
    for (auto& waiting = _sequences.at(key); !waiting.empty();) {
        const Tween::Ptr sequence = std::move(waiting.front());
        waiting.pop_front();
        _currentSequences.push_back(sequence);
        sequence->SetTimeScale(_timeScale).Play();
        co_await Tween::WaitForCompletion(sequence);
        std::erase(_currentSequences, sequence);
    }

    _sequencesPool.push(_sequences.extract(key));
    _routines.erase(key);
    if (std::ranges::all_of(_sequences, [](const auto& line) { return line.second.empty(); })) OnAnimationCompleted();
}

Tween::Ptr AnimationController::FirstUnfinished() const {
    for (const Tween::Ptr& sequence : _currentSequences) {
        if (sequence->IsActive()) return sequence;
    }
    for (const auto& [key, waiting] : _sequences) {
        for (const Tween::Ptr& sequence : waiting) {
            if (sequence->IsActive()) return sequence;
        }
    }
    return nullptr;
}

}  // namespace Solitaire
