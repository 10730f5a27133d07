// Numbers the types registered under the base T: 0, 1, 2 ... in order of first registration. Main thread only.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "framework/type_name.h"
#include "platform/core/log.h"

namespace GameCore {

template <class T>
class TypeManager {
public:
    static int RegisterType(std::type_index type) {
        static std::unordered_map<std::type_index, int> _typeToIndex;

        const auto [entry, isNew] = _typeToIndex.try_emplace(type, static_cast<int>(_typeToIndex.size()));
        if (!isNew) Log::Warning("Type {} is already registered", SimpleName(type));
        return entry->second;
    }
};

}  // namespace GameCore
