// The objects of the running program and the frame loop that drives them. There is one at a time, on the stack of
// main() or of a test; when it goes, every object is destroyed in good order. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"
#include "platform/scene/object.h"

namespace Platform {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // A scene is the function that creates its objects.
    void AddScene(std::string name, std::function<void()> build);

    // At the start of the next frame, replaces every root that is not kept across scenes. Throws for an unknown name.
    void LoadScene(const std::string& name);

    // Ends the run once this frame is over, as a failure that the line says, which has been logged. The first stands.
    void Fail(std::string line);

    // Why the run has failed, if it has: a scene's builder threw, or something of the scene threw in the frame in which
    // it loaded (its creation, its first frame, its first picture), leaving nothing of use; or a part that the program
    // can not do without gave up.
    const std::optional<std::string>& Failure() const { return _failure; }

    // Runs a builder, holding back the OnCreate of what it adds until it returns. They then come in the order of
    // adding.
    void Build(const std::function<void()>& builder);

    // One frame: input; a pending scene load; first-frame and per-frame callbacks; routines; late callbacks; drawing;
    // the routines that wait for the end of the frame.
    void RunFrame(const std::function<void()>& draw = {});

    // What the active objects look like now.
    void Draw(Picture& picture);

    const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }

    // The oldest enabled component of that kind, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.Get()); found && found->IsEnabled()) return found;
        }
        return nullptr;
    }

    void SetPaused(bool isPaused);

private:
    friend class Component;
    friend class Object;

    template <class Call>
    void ForEachEnabled(Call call);

    void DrawTree(const Object& object, Picture& picture);

    // Logs what the work throws. In the frame in which a scene loads, that is the scene's failure.
    template <class Work>
    void Guard(Work&& work);

    void Welcome(Component& component);
    void GreetNewcomers();
    void LoadPendingScene();
    void DestroyDoomed();

    std::map<std::string, std::function<void()>> _scenes;
    std::optional<std::string> _pendingScene;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Handle<Component>> _components;  // those that have been created, oldest first
    std::vector<Handle<Component>> _underConstruction;
    std::vector<Handle<Object>> _doomed;
    bool _hasNewcomers = false;  // enabled components that may not have had their first frame
    bool _isBuilding = false;
    bool _isPaused = false;
    bool _isLoadingScene = false;  // from the load of a scene to the end of its frame
    std::optional<std::string> _failure;
};

template <class Work>
void World::Guard(Work&& work) {
    try {
        work();
    } catch (...) {
        Log::Exception(std::current_exception());
        // A table that could not set itself up would stay on the screen with nothing to play.
        if (_isLoadingScene) Fail(Log::What(std::current_exception()));
    }
}

}  // namespace Platform
