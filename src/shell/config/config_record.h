// The base of the records that are made from a configuration text in every run, and never written.
#pragma once

#include <limits>

#include "persistence/data.h"

namespace Solitaire {

// What a configuration text may give as a time or a count. None is below zero, and no time is longer than a year: more
// than any wait or spell that a publisher would want, and a wait that the clock can keep.
namespace Configured {
inline constexpr int kMostHours = 366 * 24;
inline constexpr int kMostMinutes = kMostHours * 60;
inline constexpr int kMostSeconds = kMostMinutes * 60;
inline constexpr int kMostCount = std::numeric_limits<int>::max();
}  // namespace Configured

class ConfigRecord : public GameCore::Data {
public:
    GameCore::DataType DataType() const final { return GameCore::DataType::DontSave; }

protected:
    // Reads an object whose member names are data into a map, or into a list of pairs in the order of the text; each
    // value within the bounds, when they are given.
    template <class Entries, class... Bounds>
    static void ReadEntries(GameCore::JsonNode& json, std::string_view name, Entries& entries, Bounds... bounds) {
        json.Member(name, [&](GameCore::JsonNode& object) {
            for (const std::string& key : object.MemberNames()) {
                typename Entries::value_type::second_type value{};
                object.Field(key, value, bounds...);
                entries.insert(entries.end(), {key, std::move(value)});
            }
        });
    }
};

}  // namespace Solitaire
