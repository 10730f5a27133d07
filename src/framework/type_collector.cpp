/*
 * Keeps one flat list of pointers to type descriptions and answers every query by scanning it in
 * loading order.
 */
#include "framework/type_collector.h"

#include <algorithm>

namespace GameCore {

bool Type::IsAssignableTo(std::type_index base) const {
    // Only the listed bases count; there is no climb through their own bases, so a grandparent
    // must be listed too.
    return id == base || std::ranges::find(bases, base) != bases.end();
}

void TypeCollector::Load(const TypeModule& module) {
    for (const Type& type : module) {
        // The address inside the module is kept, so a module must not grow or move after loading.
        if (!Find(type.id)) _allTypes.push_back(&type);
    }
}

std::vector<const Type*> TypeCollector::GetClassesOfBase(std::type_index type) {
    std::vector<const Type*> classes = _allTypes;
    std::erase_if(classes, [&](const Type* candidate) { return !candidate->IsAssignableTo(type); });
    return classes;
}

const Type* TypeCollector::Find(std::type_index id) {
    const auto found = std::ranges::find(_allTypes, id, &Type::id);
    return found == _allTypes.end() ? nullptr : *found;
}

const Type* TypeCollector::Find(std::string_view fullName) {
    const auto found = std::ranges::find(_allTypes, fullName, &Type::fullName);
    return found == _allTypes.end() ? nullptr : *found;
}

}  // namespace GameCore
