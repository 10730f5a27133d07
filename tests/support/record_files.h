// A data system over the sandbox's folder that a test can start afresh, as the next run of the game would, and the
// files in which the profile's records of one game lie.
#pragma once

#include <memory>
#include <string>

#include "persistence/data_system.h"
#include "support/sandbox.h"

namespace Testing {

class RecordFiles : public Sandbox {
public:
    // The game's record classes, and the namespace that their files are named by, such as "Solitaire.Spider.".
    RecordFiles(const GameCore::TypeModule& types, std::string prefix) : _prefix(std::move(prefix)) {
        GameCore::TypeCollector::Load(types);
        Restart();
    }

    void Restart() {
        data = std::make_unique<GameCore::DataSystem>(std::make_unique<GameCore::JsonDataSerializer>());
        data->Load();
    }

    Files::Path ProfileFile(const std::string& name) const { return folder / "DefaultProfile" / (_prefix + name); }

    std::unique_ptr<GameCore::DataSystem> data;

private:
    std::string _prefix;
};

}  // namespace Testing
