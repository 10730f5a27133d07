/*
 * Runs the console's stack of pages through a pointer to the one console, which the constructor
 * sets, the destructor clears and the static functions check. Opening the console, pushing a page,
 * and popping one while it is open all end in PrepareTopView, which readies the page on top and
 * rebuilds it.
 */
#include "devtools/log_console.h"

#include <stdexcept>
#include <utility>

namespace PocketTerminal {
namespace {

LogConsole* current = nullptr;

}  // namespace

LogConsole::LogConsole() {
    if (current) throw std::logic_error("There is a console already");
    current = this;
}

LogConsole::~LogConsole() {
    current = nullptr;
}

void LogConsole::Show(bool isShown) {
    if (!current) return;
    const bool wasShown = std::exchange(current->_isShown, isShown);
    // Showing a console that is already open does not rebuild its page.
    if (isShown && !wasShown) current->PrepareTopView();
}

bool LogConsole::IsShown() {
    return current && current->_isShown;
}

void LogConsole::PushSubView(UI::ViewBuilder& viewBuilder) {
    if (!current) return;
    // A view that is already on the stack moves to the top instead of standing there twice.
    std::erase_if(current->_subViews, [&](const auto& view) { return !view || view.Get() == &viewBuilder; });
    current->_subViews.emplace_back(&viewBuilder);
    current->_isShown = true;
    current->PrepareTopView();
}

void LogConsole::PopSubView() {
    if (_subViews.empty()) return;
    _subViews.pop_back();
    if (_isShown) PrepareTopView();
}

UI::ViewBuilder& LogConsole::TopView() {
    while (HasSubView() && !_subViews.back()) PopSubView();
    return HasSubView() ? *_subViews.back() : Commands();
}

CommandList& LogConsole::Commands() {
    if (!_commands) _commands.emplace(&Run);
    return *_commands;
}

void LogConsole::Run(Command& command) {
    Log::Guard([&] {
        command.Execute();
        if (command.info.shouldCloseAfterExecuted) Hide();
    });
}

void LogConsole::PrepareTopView() {
    // Dead views go first. Otherwise TopView would pop them, and PopSubView would call back into
    // here.
    std::erase_if(_subViews, [](const auto& view) { return !view; });
    UI::ViewBuilder& view = TopView();
    // Guarded apart from the rebuild, so that the page is still built when its preparation throws.
    Log::Guard([&] { view.OnPrepareToShow(); });
    view.Rebuild();
}

}  // namespace PocketTerminal
