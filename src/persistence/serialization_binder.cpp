/*
 * Finds a type by its index when writing and by its full name when reading. The simple binder
 * searches its own extra modules besides the loaded types, in a different order each way.
 */
#include "persistence/serialization_binder.h"

#include <algorithm>
#include <stdexcept>

#include "framework/type_name.h"

namespace GameCore {
namespace {

// The member pointer is the projection compared with the key, so one search serves ids and names.
// The first module with a match wins.
template <class Key, class Member>
const Type* FindIn(const std::vector<const TypeModule*>& modules, const Key& key, Member member) {
    for (const TypeModule* module : modules) {
        if (const auto type = std::ranges::find(*module, key, member); type != module->end()) return &*type;
    }
    return nullptr;
}

}  // namespace

std::string SerializationBinder::BindToName(std::type_index type) const {
    if (const Type* known = TypeCollector::Find(type)) return known->fullName;
    throw std::logic_error("The class " + SimpleName(type) + " is in no loaded type module");
}

const Type* SerializationBinder::BindToType(std::string_view typeName) const {
    return TypeCollector::Find(typeName);
}

std::string SimpleSerializationBinder::BindToName(std::type_index type) const {
    // The extra modules come first because the base throws for a type that only they hold.
    const Type* additional = FindIn(additionalAssemblies, type, &Type::id);
    return additional ? additional->fullName : SerializationBinder::BindToName(type);
}

const Type* SimpleSerializationBinder::BindToType(std::string_view typeName) const {
    const Type* loaded = SerializationBinder::BindToType(typeName);
    return loaded ? loaded : FindIn(additionalAssemblies, typeName, &Type::fullName);
}

}  // namespace GameCore
