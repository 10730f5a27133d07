// The console's first page: one object of every command in the loaded type modules, filed by path.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "devtools/view_builder.h"

namespace PocketTerminal {

class CommandList final : public UI::ViewBuilder {
public:
    // `run` is called with the command that the developer picks.
    explicit CommandList(Platform::Callback<Command&> run);

    // Throws for a path that no command has.
    Command& At(const std::string& path) const;

private:
    void Offer(const GameCore::Type& type);
    UI::Node& Folder(std::string_view path);

    Platform::Callback<Command&> _run;
    std::multimap<std::string, std::shared_ptr<Command>> _commands;
};

}  // namespace PocketTerminal
