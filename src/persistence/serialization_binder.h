// How the name in a "$type" member and a class find each other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/type_collector.h"

namespace GameCore {

// By itself it uses the full names of the loaded types.
class SerializationBinder {
public:
    virtual ~SerializationBinder() = default;

    // Throws for a class without a name, which could never be read back.
    virtual std::string BindToName(std::type_index type) const;

    // Null for a name that no class bears.
    virtual const Type* BindToType(std::string_view typeName) const;
};

// Full names, also of modules that only this binder's owner should be able to name.
class SimpleSerializationBinder final : public SerializationBinder {
public:
    std::string BindToName(std::type_index type) const override;
    const Type* BindToType(std::string_view typeName) const override;

    std::vector<const TypeModule*> additionalAssemblies;
};

// Told of a value that could not be read, by its place in the text ("oneSuit.bestTime", "records[3]"), and why.
using UnreadValue = std::function<void(const std::string& place, const std::string& error)>;

struct JsonSettings {
    // Without one, "$type" is neither written nor heeded.
    std::shared_ptr<const SerializationBinder> binder;

    // With it, reading forgives what it can: a member that does not read keeps the value it had, and a list leaves
    // out an entry that does not read. Each is told here, and the rest is read. Without it, the first one throws.
    UnreadValue onUnreadValue;
};

}  // namespace GameCore
