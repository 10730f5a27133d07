// Something that a developer can run from the console, or a bundle of settings to edit there. A command names its
// editable fields, and a type module gives it its place in the console's list:
//
//     struct DealCommand : Command {
//         void ListFields(FieldList& fields) override { fields.Add("suits", suits, {1, 4}); }
//         void Execute() override { ... }
//         int suits = 1;
//     };
//
//     CommandType<DealCommand>("Solitaire.DealCommand", {.name = "Table/Deal"})
//
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "devtools/variable_info.h"
#include "framework/type_collector.h"
#include "platform/core/handle.h"

namespace PocketTerminal {

struct CommandInfo {
    bool shouldCloseAfterExecuted = true;
    std::vector<VariableInfo> variableInfos;  // filled by CacheVariableInfos
};

class FieldList {
public:
    explicit FieldList(std::string typeName) : _typeName(std::move(typeName)) {}

    void Add(std::string name, int& field, Range range = {}) { Append(std::move(name), &field, range); }
    void Add(std::string name, bool& field) { Append(std::move(name), &field, {}); }
    void Add(std::string name, std::string& field) { Append(std::move(name), &field, {}); }

    std::vector<VariableInfo> Take() { return std::move(_variables); }

private:
    void Append(std::string name, VariableInfo::Address field, Range range) {
        _variables.emplace_back(_typeName, std::move(name), field, range);
    }

    std::string _typeName;
    std::vector<VariableInfo> _variables;
};

// It cannot be copied: its info points at its own fields.
class Command : public GameCore::Reflected, public Platform::Trackable {
public:
    virtual void ListFields(FieldList& /*fields*/) {}
    virtual void Execute() {}

    CommandInfo info;
};

struct ExecutableCommandAttribute {
    std::string name;  // the path in the list, with "/" between levels
    std::string description;
    int order = 0;  // lower comes first; equals go by name
};

template <std::derived_from<Command> T>
GameCore::Type CommandType(std::string fullName, ExecutableCommandAttribute attribute) {
    static_assert(std::default_initializable<T>, "The console makes the one object of each command");
    return GameCore::Type::Of<T, Command>(std::move(fullName), {std::move(attribute)});
}

// The console does both for the commands in its list; a tool does them for a settings object of its own.
namespace CommandExtension {

void CacheVariableInfos(Command& command);
void LoadSavedValue(Command& command);

}  // namespace CommandExtension
}  // namespace PocketTerminal
