#include "platform/tween/player.h"

#include <utility>

#include "platform/core/clock.h"
#include "platform/scene/object.h"

namespace Tween {
namespace {

Platform::Handle<Player> current;

}  // namespace

// Killing makes no player: destructors do it, while the world is being taken down or after.
int Kill(const Platform::Trackable& target, bool complete) {
    return current ? current->KillPlaying(&target, complete) : 0;
}

void KillAll(bool complete) {
    if (current) current->KillPlaying(nullptr, complete);
}

void SetCapacity(int tweens, int sequences) {
    Player::Current()._animations.reserve(tweens + sequences);
}

int AliveCount() {
    return current ? static_cast<int>(current->_animations.size()) : 0;
}

Platform::Routine WaitForCompletion(Ref animation) {
    co_await Platform::WaitUntil([&] { return !animation->IsActive(); });
}

Player& Player::Current() {
    if (!current) {
        Platform::Object& object = Platform::Object::Create("_Tweens");
        object.KeepAcrossScenes();
        current = &object.Add<Player>();
    }
    return *current;
}

void Player::Add(Ptr animation) {
    _animations.push_back(std::move(animation));
    Clock::WakeNextFrame();
}

Player::~Player() {
    current = {};
    for (const Ptr& animation : _animations) animation->Dispose(Animation::OwnCallbacks::Skip);
}

int Player::KillPlaying(const Platform::Trackable* target, bool complete) {
    int killed = 0;
    // What the callbacks start along the way lives on.
    for (size_t i = 0, count = _animations.size(); i < count; ++i) {
        Animation& animation = *_animations[i];
        if (!animation.IsPlayingAlone() || (target && !animation.Moves(*target))) continue;
        animation.Kill(complete);
        ++killed;
    }
    return killed;
}

void Player::OnFrame() {
    // What the callbacks start along the way waits for the next frame.
    for (size_t i = 0, count = _animations.size(); i < count; ++i) {
        Animation& animation = *_animations[i];
        if (animation.IsPlayingAlone()) {
            animation.Advance(Clock::DeltaTime());
        } else if (_animations[i].use_count() == 1) {
            animation.Dispose(Animation::OwnCallbacks::Skip);  // nobody is left who could play it
        }
    }
    std::erase_if(_animations, [](const Ptr& animation) { return animation->_isInSequence || !animation->IsActive(); });
    for (const Ptr& animation : _animations) {
        if (animation->IsPlayingAlone()) animation->AskForFrame();
    }
}

}  // namespace Tween
