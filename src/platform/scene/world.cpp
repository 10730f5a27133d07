/*
 * Drives the program over two views of the same components: the tree under _roots, which owns the
 * objects and sets the order of drawing, and the flat list _components, which sets the order of
 * callbacks. Doomed objects stay in _doomed until DestroyDoomed runs between the steps of a frame,
 * so a pass over components does not lose one under its feet. Frame callbacks and drawing run
 * through Guard, so one that throws does not stop the rest.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/input.h"
#include "platform/scene/picture.h"
#include "platform/scene/screen.h"

namespace Platform {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    if (current) throw std::logic_error("There is a world already");
    current = this;
}

World::~World() {
    // Newest first, so that a scene can still use the services that were there before it.
    while (!_roots.empty()) {
        for (size_t i = _roots.size(); i-- > 0;) _roots[i]->Destroy();
        DestroyDoomed();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::AddScene(std::string name, std::function<void()> build) {
    _scenes.insert_or_assign(std::move(name), std::move(build));
}

void World::LoadScene(const std::string& name) {
    if (!_scenes.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    // Only noted here, so the caller's own scene lives on through this frame; a second call before
    // the load replaces the first.
    _pendingScene = name;
}

void World::Build(const std::function<void()>& builder) {
    const bool isNested = std::exchange(_isBuilding, true);
    const size_t builtBefore = _underConstruction.size();
    try {
        builder();
    } catch (...) {
        // Half-wired components must never run: they stay under construction for good.
        _isBuilding = isNested;
        // Drops this builder's share only: with 3 components from an outer build and 2 from this
        // one, 3 remain.
        _underConstruction.resize(builtBefore);
        throw;
    }
    _isBuilding = isNested;
    // The outermost call releases the components of the nested ones too, so none wakes while an
    // outer builder is still wiring.
    if (isNested) return;

    const auto built = std::exchange(_underConstruction, {});
    // Every flag is cleared before the first component is told, since one that wakes may use a
    // later one.
    for (const auto& component : built) component->_isUnderConstruction = false;
    for (const auto& component : built) component->FollowOwnersActivity();
}

void World::Welcome(Component& component) {
    component._isUnderConstruction = _isBuilding;
    if (_isBuilding) _underConstruction.emplace_back(&component);
    component.FollowOwnersActivity();
}

template <class Call>
void World::ForEachEnabled(Call call) {
    // By index, because a call may add components and move the vector's storage; those added are
    // reached in this same pass.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].Get();
        if (component && component->_isEnabled) Guard([&] { call(*component); });
    }
}

void World::GreetNewcomers() {
    // A still table has none, and hundreds of components to look through.
    if (!std::exchange(_hasNewcomers, false)) return;
    ForEachEnabled([](Component& component) {
        if (!std::exchange(component._hasHadFirstFrame, true)) component.OnFirstFrame();
    });
}

void World::RunFrame(const std::function<void()>& draw) {
    Clock::BeginFrame();
    Input::BeginFrame();
    LoadPendingScene();

    GreetNewcomers();
    ForEachEnabled([](Component& component) {
        // A component added during this pass is skipped here: it is greeted below and has its
        // first OnFrame in the next frame.
        if (component._hasHadFirstFrame) component.OnFrame();
    });
    _routines.Resume(RoutinePhase::AfterUpdate);
    ForEachEnabled([](Component& component) {
        if (component._hasHadFirstFrame) component.OnLateFrame();
    });
    GreetNewcomers();  // nothing is drawn before its first-frame call
    DestroyDoomed();

    if (draw) Guard(draw);

    _routines.Resume(RoutinePhase::EndOfFrame);
    DestroyDoomed();
    _isLoadingScene = false;
}

void World::Draw(Picture& picture) {
    picture.size = Screen::Size();
    picture.quads.clear();
    picture.outOfSight.clear();
    for (const auto& root : _roots) DrawTree(*root, picture);
    // Greater depth comes first and is painted over. The sort is stable to keep tree order among
    // equals: depths 1, 5, 5 become 5, 5, 1.
    std::ranges::stable_sort(picture.quads, std::greater(), &Quad::depth);
}

void World::DrawTree(const Object& object, Picture& picture) {
    if (!object._isActive) return;
    for (const auto& component : object._components) {
        if (component->_isEnabled) Guard([&] { component->OnDraw(picture); });
    }
    for (const auto& child : object._children) DrawTree(*child, picture);
}

void World::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    ForEachEnabled([=](Component& component) { component.OnPause(isPaused); });
}

void World::LoadPendingScene() {
    // Taken before the builder runs, so that a LoadScene inside it counts for the next frame.
    const auto name = std::exchange(_pendingScene, std::nullopt);
    if (!name) return;

    for (const auto& root : _roots) {
        if (!root->_isKeptAcrossScenes) root->Destroy();
    }
    DestroyDoomed();
    _isLoadingScene = true;
    try {
        Build(_scenes.at(*name));
    } catch (...) {
        Log::Exception(std::current_exception());
        Fail(Log::What(std::current_exception()));
    }
}

void World::Fail(std::string line) {
    if (!_failure) _failure = std::move(line);
}

void World::DestroyDoomed() {
    // An OnDestroy may doom further objects.
    while (!_doomed.empty()) {
        const auto doomed = std::exchange(_doomed, {});
        for (const auto& object : doomed) {
            // All are retired before any is freed, so a farewell can still reach the others.
            if (object) object->ForEachComponent(&Component::Retire);
        }
        for (const auto& object : doomed) {
            if (!object) continue;
            // Once more, for components that the first round of farewells has added.
            object->ForEachComponent(&Component::Retire);
            auto& siblings = object->_parent ? object->_parent->_children : _roots;
            const auto slot = std::ranges::find(siblings, object.Get(), &std::unique_ptr<Object>::get);
            // Moved out first, so that the object is destroyed only after the list of siblings is
            // whole again.
            const std::unique_ptr<Object> last = std::move(*slot);
            siblings.erase(slot);
        }
        std::erase_if(_components, [](const auto& component) { return !component; });
    }
}

}  // namespace Platform
