// JSON text to and from a tree. The library's full header is slow to compile, so only the few sources that walk a tree
// include it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Throws JsonError for text that is malformed, or nested deeper than any of our formats.
Json ParseJson(std::string_view text);

// Compact, and valid UTF-8 whatever the strings hold.
std::string PrintJson(const Json& json);

}  // namespace Platform
