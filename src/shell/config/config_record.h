// The base of the records that are made from a configuration text in every run, and never written.
#pragma once

#include "persistence/data.h"

namespace Solitaire {

class ConfigRecord : public GameCore::Data {
public:
    GameCore::DataType DataType() const final { return GameCore::DataType::DontSave; }

protected:
    // Reads an object whose member names are data into a map, or into a list of pairs in the order of the text.
    template <class Entries>
    static void ReadEntries(GameCore::JsonNode& json, std::string_view name, Entries& entries) {
        json.Member(name, [&](GameCore::JsonNode& object) {
            for (const std::string& key : object.MemberNames()) {
                typename Entries::value_type::second_type value{};
                object.Field(key, value);
                entries.insert(entries.end(), {key, std::move(value)});
            }
        });
    }
};

}  // namespace Solitaire
