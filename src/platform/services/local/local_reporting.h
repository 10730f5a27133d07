// The stand-ins of the services that only listen. Each writes what it is told into a journal, and sends nothing.
#pragma once

#include <atomic>

#include "platform/services/analytics.h"
#include "platform/services/crash_log.h"
#include "platform/services/local/journal.h"
#include "platform/services/social.h"

namespace Platform {

// Events and user properties share one journal, where the first word of a line, event or property,
// tells them apart.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Files::Path file) : _journal(std::move(file)) {}

    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    Journal _journal;
};

// Init has nothing to wait for, so the service counts as initialized as soon as it returns. Events
// are written whether or not Init has been called.
class LocalSocial final : public Social {
public:
    explicit LocalSocial(Files::Path file) : _journal(std::move(file)) {}

    void Init() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { _journal.Write("activate"); }
    void LogAppEvent(std::string_view name, const EventParameters& parameters) override;

private:
    Journal _journal;
    // Atomic because the interface may be used from any thread, so one may ask while another is in
    // Init.
    std::atomic<bool> _isInitialized = false;
};

// Adds no keyword to the message, unlike the event and property lines of the other journals.
class LocalCrashLog final : public CrashLog {
public:
    explicit LocalCrashLog(Files::Path file) : _journal(std::move(file)) {}

    void Write(std::string_view message) override;

private:
    Journal _journal;
};

}  // namespace Platform
