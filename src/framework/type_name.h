// The short names of classes that log lines and error texts show.
#pragma once

#include <string>
#include <typeindex>

namespace GameCore {

// A class's name without its namespaces, for log lines and error texts.
std::string SimpleName(std::type_index type);

}  // namespace GameCore
