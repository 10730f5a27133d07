/*
 * Has a command list its fields once, keeps the list in the command's info, and loads the stored
 * values through it.
 */
#include "devtools/command.h"

#include "framework/type_name.h"

namespace PocketTerminal::CommandExtension {

void CacheVariableInfos(Command& command) {
    if (!command.info.variableInfos.empty()) return;

    // The type's name becomes part of each stored value's key, so renaming a command's type loses
    // its saved values.
    FieldList fields(GameCore::SimpleName(typeid(command)));
    command.ListFields(fields);
    command.info.variableInfos = fields.Take();
}

void LoadSavedValue(Command& command) {
    CacheVariableInfos(command);
    for (const VariableInfo& variable : command.info.variableInfos) variable.Load();
}

}  // namespace PocketTerminal::CommandExtension
