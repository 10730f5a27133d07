/*
 * Makes one object of each command type it finds and fills the page with buttons and forms for
 * them. The constructor does all of it: ExecutableTypes picks and sorts the types, Offer makes the
 * object and its nodes, and Folder makes the categories above them. A press then hands the command
 * to the callback given at construction.
 */
#include "devtools/command_list.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/core/log.h"

namespace PocketTerminal {
namespace {

using GameCore::Type;

const ExecutableCommandAttribute* AttributeOf(const Type& type) {
    return GameCore::TypeExtension::GetCustomAttribute<ExecutableCommandAttribute>(type, false);
}

std::vector<const Type*> ExecutableTypes() {
    std::vector<const Type*> types = GameCore::TypeCollector::GetClassesOfBase(typeid(Command));
    // Offer relies on this: it uses the attribute and the create function without checking either.
    std::erase_if(types, [](const Type* type) { return !AttributeOf(*type) || !type->create; });
    // Folders are made when a command first needs them, so this order settles theirs too.
    std::ranges::stable_sort(
        types, {}, [](const Type* type) { return std::tie(AttributeOf(*type)->order, AttributeOf(*type)->name); });
    return types;
}

// "A/B/C" gives "A/B" and "C".
std::pair<std::string_view, std::string> SplitOffName(std::string_view path) {
    // The first part is a view into the given path, so the path's text must outlive it. A path
    // without a slash gives an empty folder, which means the root.
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return {"", std::string(path)};
    return {path.substr(0, slash), std::string(path.substr(slash + 1))};
}

}  // namespace

CommandList::CommandList(Platform::Callback<Command&> run) : ViewBuilder("Console"), _run(std::move(run)) {
    // Guarded one by one, so that a command that throws while it is made or loaded does not cost
    // the page the others.
    for (const Type* type : ExecutableTypes()) Log::Guard([&] { Offer(*type); });
    if (_commands.empty()) AddResizableText("This game has no commands.", "");
}

Command& CommandList::At(const std::string& path) const {
    const auto found = _commands.find(path);
    if (found == _commands.end()) throw std::invalid_argument("There is no command named " + path);
    return *found->second;
}

void CommandList::Offer(const Type& type) {
    const ExecutableCommandAttribute& attribute = *AttributeOf(type);
    const auto made = std::static_pointer_cast<Command>(type.create());
    CommandExtension::LoadSavedValue(*made);
    // Two commands may have the same path: both are kept and shown, and At returns one of them.
    // The list owns the object, so the reference that the button captures stays good as long as
    // the list.
    Command& command = *_commands.emplace(attribute.name, made)->second;

    const auto [folder, name] = SplitOffName(attribute.name);
    const auto run = [this, &command](UI::GenericNodeView&) { _run(command); };

    // A command with nothing to edit is a button. Any other unfolds into its fields, with the button under them.
    if (command.info.variableInfos.empty()) {
        AddButton(name, "execute", run, attribute.name, &Folder(folder)).description = attribute.description;
        return;
    }
    UI::CategoryNode& form = CreateCategory(name, "setting", &Folder(folder));
    form.description = attribute.description;
    form.isExpanded = false;
    AddCommandFields(command, &form);
    AddButton("Run", "execute", run, attribute.name, &form);
}

UI::Node& CommandList::Folder(std::string_view path) {
    if (path.empty()) return _root;

    const auto [above, name] = SplitOffName(path);
    // Goes up to the root first, so for "A/B" the folder A is found or made before B is looked for
    // among its children.
    UI::Node& parent = Folder(above);
    const std::string id = std::string(path) + '/';  // so that a command may be called the same
    if (UI::Node* known = parent.FindChildById(id)) return *known;

    UI::Node& folder = CreateCategory(name, "command", &parent);
    folder.id = id;
    return folder;
}

}  // namespace PocketTerminal
