#include "platform/core/json.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr int kDeepestNesting = 64;

// The library copies trees by recursion, even while parsing, so a deep enough one would overflow the stack.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) throw JsonError("the text is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library opens its messages with a catalogue number in brackets.
        const std::string message = error.what();
        throw JsonError(message.substr(message.find(' ') + 1));
    }
}

std::string PrintJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Platform
