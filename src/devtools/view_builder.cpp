/*
 * Builds a page's tree of nodes and flattens it into the list of rows that the screen walks.
 * Adding a node does not touch the rows; it appears with the next Rebuild. Rows point into the
 * tree without owning its nodes, so they hold good only as long as those nodes stay in it.
 */
#include "devtools/view_builder.h"

#include "platform/core/log.h"

namespace PocketTerminal::UI {

template <class Kind>
Kind& ViewBuilder::Add(std::string name, std::string icon, Node* parent) {
    // The node has its own place on the heap, so the returned reference stays good when more
    // children are added.
    Node& node = *(parent ? *parent : _root).children.emplace_back(std::make_unique<Kind>());
    node.name = std::move(name);
    node.icon = std::move(icon);
    return static_cast<Kind&>(node);
}

CategoryNode& ViewBuilder::CreateCategory(std::string name, std::string icon, Node* parent) {
    return Add<CategoryNode>(std::move(name), std::move(icon), parent);
}

void ViewBuilder::AddCommandFields(Command& command, Node* parent) {
    // Comes first, as the loop reads the infos that this call provides.
    CommandExtension::CacheVariableInfos(command);
    for (size_t i = 0; i < command.info.variableInfos.size(); ++i) {
        auto& field = Add<FieldNode>(command.info.variableInfos[i].name, "", parent);
        field.id = field.name;
        // The node keeps the command's address, so the command has to outlive it.
        field.command = &command;
        field.index = i;
    }
}

GenericNodeView& ViewBuilder::AddButton(std::string name, std::string icon, GenericNodeView::Callback callback,
                                        std::string id, Node* parent) {
    auto& button = Add<GenericNodeView>(std::move(name), std::move(icon), parent);
    button.id = std::move(id);
    button.callback = std::move(callback);
    return button;
}

Node& ViewBuilder::AddResizableText(std::string text, std::string icon, Node* parent) {
    return Add<Node>(std::move(text), std::move(icon), parent);
}

void ViewBuilder::Rebuild() {
    _rows.clear();
    AppendRows(_root, 0);
}

// Goes depth first, so children follow their parent directly. A hidden node takes its whole branch
// with it, while a folded category keeps its own row. Nodes of other kinds can not be folded, and
// their children appear one level deeper.
void ViewBuilder::AppendRows(const Node& parent, int depth) {
    for (const auto& node : parent.children) {
        if (!node->isVisible) continue;
        _rows.push_back({node.get(), depth, node->name});

        const auto* category = dynamic_cast<const CategoryNode*>(node.get());
        if (!category || category->isExpanded) AppendRows(*node, depth + 1);
    }
}

void ViewBuilder::RefreshUI() {
    // Copies the names and nothing else: a change to isVisible or isExpanded needs Rebuild.
    for (Row& row : _rows) row.text = row.node->name;
}

void ViewBuilder::Press(Node& node) {
    if (auto* category = dynamic_cast<CategoryNode*>(&node)) {
        category->isExpanded = !category->isExpanded;
        // Replaces the rows, so Press must not be called from a loop over Rows().
        Rebuild();
    } else if (auto* button = dynamic_cast<GenericNodeView*>(&node)) {
        Log::Guard([&] { button->callback(*button); });
    }
}

}  // namespace PocketTerminal::UI
