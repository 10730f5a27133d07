// The classes that a stored text may name. Each folder that has such classes lists them in a TypeModule, and the
// program loads the modules that it wants with a plain call: there is no self-registration for a linker to drop.
//
// Load on the main thread, before any other thread reads.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace GameCore {

// The root of every class that can be made from its name.
class Reflected {
public:
    virtual ~Reflected() = default;

    using Factory = std::shared_ptr<Reflected> (*)();

    // Null for a class that cannot be made without arguments.
    template <std::derived_from<Reflected> T>
    static Factory FactoryOf() {
        if constexpr (std::default_initializable<T>) {
            return []() -> std::shared_ptr<Reflected> { return std::make_shared<T>(); };
        }
        return nullptr;
    }
};

struct Type {
    // Bases are all the classes that T may be read as, nearest first. The full name is part of the file formats, which
    // is why it is spelled out and not taken from the compiler.
    template <class T, class... Bases>
    static Type Of(std::string fullName, std::vector<std::any> attributes = {}) {
        static_assert((std::derived_from<T, Bases> && ...));
        return {typeid(T), std::move(fullName), {typeid(Bases)...}, std::move(attributes), Reflected::FactoryOf<T>()};
    }

    bool IsAssignableTo(std::type_index base) const;

    std::type_index id;
    std::string fullName;
    std::vector<std::type_index> bases;
    std::vector<std::any> attributes;
    Reflected::Factory create;
};

// Lives for the whole run, as a function's static.
using TypeModule = std::vector<Type>;

class TypeCollector {
public:
    // Loading a module again changes nothing.
    static void Load(const TypeModule& module);

    static const std::vector<const Type*>& AllTypes() { return _allTypes; }

    // The type itself and everything derived from it, abstract classes included, in the order of loading.
    static std::vector<const Type*> GetClassesOfBase(std::type_index type);

    // Null for a class that no loaded module lists.
    static const Type* Find(std::type_index id);
    static const Type* Find(std::string_view fullName);

private:
    static inline std::vector<const Type*> _allTypes;
};

namespace TypeExtension {

// The first attribute of kind T on the type or, with `inherit`, on one of its bases. Null when there is none.
template <class T>
const T* GetCustomAttribute(const Type& type, bool inherit) {
    for (const std::any& attribute : type.attributes) {
        if (const T* found = std::any_cast<T>(&attribute)) return found;
    }
    if (!inherit) return nullptr;
    for (const std::type_index id : type.bases) {
        const Type* base = TypeCollector::Find(id);
        if (const T* found = base ? GetCustomAttribute<T>(*base, false) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace TypeExtension
}  // namespace GameCore
