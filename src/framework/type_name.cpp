/*
 * Demangles a type's name, then cuts off its template arguments and its namespaces.
 */
#include "framework/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace GameCore {

std::string SimpleName(std::type_index type) {
    // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();

    // Arguments go first, as they may contain colons: "a::Box<b::Item>" becomes "a::Box", then
    // "Box".
    name = name.substr(0, name.find('<'));
    const size_t lastColon = name.rfind(':');
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

}  // namespace GameCore
