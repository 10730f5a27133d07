/*
 * Holds the preferences as one JSON object in memory, filled from the file on first access,
 * whether that reads, sets or saves. Getters and setters work on that object alone; changes reach
 * the disk when Save writes it whole.
 */
#include "platform/core/preferences.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Preferences {
namespace {

using Platform::Json;

std::optional<Json> values;

Files::Path FilePath() {
    return Application::PersistentDataPath() / "Preferences.json";
}

Json& Values() {
    if (!values) Load();
    return *values;
}

// Unsigned values need their own branch: read as int64_t, 18446744073709551615 would turn into -1
// and seem to fit. 3000000000 is above the largest 32-bit int and gives the fallback, as does 1.5,
// which is no integer.
bool FitsInt(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const auto entry = Values().find(key);
    return entry != Values().end() && FitsInt(*entry) ? entry->get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const auto entry = Values().find(key);
    return entry != Values().end() && entry->is_string() ? entry->get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

void SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

void Save() {
    try {
        Files::Write(FilePath(), Platform::PrintJson(Values()));
    } catch (const std::system_error& error) {
        Log::Warning("{}", error.what());
    }
}

void Load() {
    const Files::Path file = FilePath();
    // Set before anything can fail, so a missing or damaged file leaves an empty object, and
    // Values does not load again on each access.
    values = Json::object();
    if (!Files::Exists(file)) return;
    try {
        Json stored = Platform::ParseJson(Files::Read(file));
        if (!stored.is_object()) throw Platform::JsonError("expected an object");
        values = std::move(stored);
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring {}: {}", file.string(), error.what());
    }
}

}  // namespace Preferences
