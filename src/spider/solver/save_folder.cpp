#include "spider/solver/save_folder.h"

#include <system_error>

#include "platform/core/application.h"

namespace Solitaire::Spider::Solver {

Files::Path SaveFolderOf(const std::string& typed) {
    return Application::PersistentDataPath() / typed;
}

std::string WhyItCannotBeWritten(const Files::Path& folder) {
    // Dot-named, as a draft is, so that nothing takes it for a result even if it is left behind.
    const Files::Path trial = folder / ".write-check";
    try {
        Files::CreateFolder(folder);
        Files::Write(trial, "");
        Files::Delete(trial);
    } catch (const std::system_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace Solitaire::Spider::Solver
