// The base of the interface to an outside service. Making an implementation installs it for as long as it lives, and
// the game finds it through Current. There is one of each kind at a time, made before any thread that uses it.
#pragma once

#include <atomic>
#include <stdexcept>

namespace Platform {

template <class Interface>
class OutsideService {
public:
    OutsideService(const OutsideService&) = delete;
    OutsideService& operator=(const OutsideService&) = delete;

    static bool IsInstalled() { return _current != nullptr; }

    static Interface& Current() {
        OutsideService* current = _current;
        if (!current) throw std::logic_error("An outside service is used that has not been installed");
        return static_cast<Interface&>(*current);
    }

protected:
    OutsideService() {
        if (_current) throw std::logic_error("An outside service of this kind is installed already");
        _current = this;
    }
    virtual ~OutsideService() { _current = nullptr; }

private:
    // Atomic, for a log hook on another thread may ask while the service goes.
    static inline std::atomic<OutsideService*> _current = nullptr;
};

}  // namespace Platform
