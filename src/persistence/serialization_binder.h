// How the name in a "$type" member and a class find each other.
#pragma once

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

struct JsonSettings {
    // Without one, "$type" is neither written nor heeded.
    std::shared_ptr<const SerializationBinder> binder;
};

}  // namespace GameCore
