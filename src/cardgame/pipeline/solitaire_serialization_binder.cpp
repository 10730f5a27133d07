/*
 * Translates between command classes and the names they have in saved games. The constructor fills
 * one map for each direction, and both lookups fall back to the base binder for anything not in
 * them.
 */
#include "cardgame/pipeline/solitaire_serialization_binder.h"

namespace Solitaire {

using GameCore::Type;
using GameCore::TypeCollector;

SolitaireSerializationBinder::SolitaireSerializationBinder(std::initializer_list<std::type_index> baseTypes) {
    for (const std::type_index base : baseTypes) {
        for (const Type* type : TypeCollector::GetClassesOfBase(base)) {
            const auto* shortName = GameCore::TypeExtension::GetCustomAttribute<JsonTypeNameAttribute>(*type, false);
            const std::string& name = shortName && !shortName->name.empty() ? shortName->name : type->fullName;
            // Names must be unique among the classes: a second class with the same name would take
            // over this entry, and the first could no longer be read back.
            _stringToTypes[name] = type;
            _typeToStrings[type->id] = name;
        }
    }
}

std::string SolitaireSerializationBinder::BindToName(std::type_index type) const {
    const auto known = _typeToStrings.find(type);
    return known != _typeToStrings.end() ? known->second : SerializationBinder::BindToName(type);
}

const Type* SolitaireSerializationBinder::BindToType(std::string_view typeName) const {
    const auto known = _stringToTypes.find(typeName);
    return known != _stringToTypes.end() ? known->second : SerializationBinder::BindToType(typeName);
}

GameCore::JsonSettings GameFileSettings(const GameCore::TypeModule& gameTypes) {
    // Must come before the binder is built, because its constructor asks the collector for the
    // classes just once.
    TypeCollector::Load(gameTypes);
    return {std::make_shared<SolitaireSerializationBinder>(SolitaireSerializationBinder{typeid(Command)})};
}

}  // namespace Solitaire
