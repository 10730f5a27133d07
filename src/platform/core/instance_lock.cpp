#include "platform/core/instance_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace Platform {

InstanceLock::InstanceLock(const Files::Path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // Closed on exec, or a browser that the game has opened would go on holding the lock.
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) == 0) return;

    const int error = errno;
    if (error == EWOULDBLOCK) {
        close(_folder);
        throw std::runtime_error("The game is already running on " + folder.string());
    }
    Log::Warning("Can not lock {}: {}", folder.string(), std::generic_category().message(error));
}

InstanceLock::~InstanceLock() {
    if (_folder >= 0) close(_folder);
}

}  // namespace Platform
