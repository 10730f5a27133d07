// A saved game names thousands of commands, so they go by short names such as "smv" there.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "cardgame/pipeline/request.h"
#include "persistence/serialization_binder.h"

namespace Solitaire {

// A class's short name, given among its attributes in the type module.
struct JsonTypeNameAttribute {
    std::string name;
};

template <std::derived_from<Command> T>
GameCore::Type CommandType(std::string fullName, std::string shortName) {
    return GameCore::Type::Of<T, Command, IRequest>(std::move(fullName), {JsonTypeNameAttribute{std::move(shortName)}});
}

class SolitaireSerializationBinder final : public GameCore::SerializationBinder {
public:
    // Learns the names of the loaded classes derived from the given bases. All others keep their full names.
    explicit SolitaireSerializationBinder(std::initializer_list<std::type_index> baseTypes);

    std::string BindToName(std::type_index type) const override;
    const GameCore::Type* BindToType(std::string_view typeName) const override;

private:
    std::map<std::string, const GameCore::Type*, std::less<>> _stringToTypes;
    std::map<std::type_index, std::string> _typeToStrings;
};

// Loads a game's classes and gives the settings for its saved games and solver results.
GameCore::JsonSettings GameFileSettings(const GameCore::TypeModule& gameTypes);

}  // namespace Solitaire
