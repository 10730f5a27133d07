// A page of the console. A tool derives from this, builds a tree of nodes in its constructor, and shows the page with
// LogConsole::PushSubView. The screen shows the page's rows, which follow the tree at each Rebuild and RefreshUI.
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "devtools/node.h"

namespace PocketTerminal::UI {

class ViewBuilder : public Platform::Trackable {
public:
    struct Row {
        Node* node;
        int depth;  // 0 at the top level
        std::string text;
    };

    explicit ViewBuilder(std::string title = "") : title(std::move(title)) {}

    // Each time the page is about to come into sight. A Rebuild follows.
    virtual void OnPrepareToShow() {}

    // Without a parent, a node goes to the top level.
    CategoryNode& CreateCategory(std::string name, std::string icon, Node* parent = nullptr);
    void AddCommandFields(Command& command, Node* parent = nullptr);
    GenericNodeView& AddButton(std::string name, std::string icon, GenericNodeView::Callback callback, std::string id,
                               Node* parent = nullptr);
    Node& AddResizableText(std::string text, std::string icon, Node* parent = nullptr);

    // After nodes were added, hidden or shown.
    void Rebuild();

    // After only their texts changed.
    void RefreshUI();

    // The nodes that are neither hidden nor folded away, from the top down.
    const std::vector<Row>& Rows() const { return _rows; }

    // Folds or unfolds a category, or calls a button's callback. What that throws is logged.
    void Press(Node& node);

    const std::string title;

protected:
    Node _root;

private:
    template <class Kind>
    Kind& Add(std::string name, std::string icon, Node* parent);

    void AppendRows(const Node& parent, int depth);

    std::vector<Row> _rows;
};

}  // namespace PocketTerminal::UI
