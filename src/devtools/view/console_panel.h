// The console on the screen: a title bar, the top page, and the log beside or under it, whichever fits the window.
#pragma once

#include "devtools/log_console.h"
#include "platform/core/overlay.h"

namespace PocketTerminal {

class ConsolePanel final : public Platform::Overlay {
public:
    explicit ConsolePanel(LogConsole& console) : _console(console) {}

    bool IsShown() const override { return LogConsole::IsShown(); }
    void SetShown(bool isShown) override { LogConsole::Show(isShown); }
    void Compose() override;

private:
    LogConsole& _console;
};

}  // namespace PocketTerminal
