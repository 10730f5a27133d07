// The start-up of the FreeCell build. As it is created it puts the timings in their slot and runs the whole start-up
// as one sequence of jobs: the services and records, the sounds, the configuration, the gates, the table, and last
// the ads and the analytics.
#pragma once

#include <memory>

#include "framework/group_job.h"
#include "table/start_up.h"

namespace Solitaire {
class StandardDialog;
}  // namespace Solitaire

namespace Solitaire::FreeCell {

class FreeCellBootstrap final : public Component {
public:
    struct Scene {
        Handle<StandardDialog> standardDialog;
    };

    explicit FreeCellBootstrap(Scene scene) : _scene(std::move(scene)) {}

private:
    void OnCreate() override;

    Scene _scene;
    std::shared_ptr<GameCore::SequenceGroupJob> _sequence;
};

// For a scene that is tried out on its own: it holds what a start-up would use, and starts nothing.
class FreeCellTestBootstrap final : public TableTestBootstrap {};

}  // namespace Solitaire::FreeCell
