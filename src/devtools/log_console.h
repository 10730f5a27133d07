// The developer console, apart from its looks: whether it is open, its stack of pages, its commands and its log.
// There is at most one, on the stack of main() or of a test, and the commands go when it goes. In a run without one
// the static functions do nothing. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "devtools/command_list.h"
#include "devtools/log_history.h"

namespace PocketTerminal {

class LogConsole {
public:
    // It hears the log from now on.
    LogConsole();
    ~LogConsole();
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    // The console opens on the page that it was closed on.
    static void Show(bool isShown = true);
    static void Hide() { Show(false); }
    static bool IsShown();

    // Shows the view on top of the others. It stays the caller's, and leaves the stack if it is destroyed.
    static void PushSubView(UI::ViewBuilder& viewBuilder);

    // Goes back one page, if there is one to go back to.
    void PopSubView();
    bool HasSubView() const { return !_subViews.empty(); }
    UI::ViewBuilder& TopView();

    // Made on first use, by when the type modules have to be loaded.
    CommandList& Commands();

    // A command that throws is logged, and leaves the console open.
    static void Run(Command& command);

    LogHistory history;

private:
    void PrepareTopView();

    std::optional<CommandList> _commands;
    std::vector<Platform::Handle<UI::ViewBuilder>> _subViews;
    bool _isShown = false;
};

}  // namespace PocketTerminal
