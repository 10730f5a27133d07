// The entries of a console view. A plain node is a line of text. Nodes live as long as their view.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/command.h"
#include "platform/core/callback.h"

namespace PocketTerminal::UI {

struct Node : Platform::Trackable {
    // Among the direct children. Null when there is none.
    Node* FindChildById(std::string_view wanted) const {
        for (const auto& child : children) {
            if (child->id == wanted) return child.get();
        }
        return nullptr;
    }

    std::string name;         // the text that is shown
    std::string description;  // small print under a category or a button
    std::string icon;         // "setting", "execute", "action" or "command"; any other shows none
    std::string id;
    bool isVisible = true;  // a hidden node hides its children too
    std::vector<std::unique_ptr<Node>> children;
};

// A heading that folds its children away.
struct CategoryNode final : Node {
    bool isExpanded = true;
};

// A button.
struct GenericNodeView final : Node {
    using Callback = Platform::Callback<GenericNodeView&>;

    Callback callback;
};

// The editor of one field of a command.
struct FieldNode final : Node {
    // Null once the command is gone.
    const VariableInfo* Variable() const { return command ? &command->info.variableInfos.at(index) : nullptr; }

    Platform::Handle<Command> command;
    size_t index = 0;
};

}  // namespace PocketTerminal::UI
