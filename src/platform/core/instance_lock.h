// Claims a data folder for this run, so that a second start cannot overwrite the first one's files. The system lets go
// of the claim however the program ends, so there is never a stale one to clear.
#pragma once

#include "platform/core/files.h"

namespace Platform {

class InstanceLock {
public:
    // Makes the folder if need be. Throws, with a line fit for the player, when another run holds it. A folder that
    // cannot be locked at all costs a warning, as one that cannot be written does.
    explicit InstanceLock(const Files::Path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int _folder = -1;
};

}  // namespace Platform
