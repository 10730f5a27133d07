// Links that have come in and wait for a game controller to act on them: the latest one of each function.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Solitaire {

// What a link asks for. Anybody can write one, so whoever takes it checks the values.
struct DynamicLinkFunction {
    // From "function?key=value&key=value". A piece of any other form is skipped, and a later key wins.
    static DynamicLinkFunction Parse(std::string_view text);

    std::string function;
    std::map<std::string, std::string> parameters;
};

class PendingDynamicLinks {
public:
    void Add(const DynamicLinkFunction& fn) { _pendingDynamicLinks[fn.function] = fn; }
    std::optional<DynamicLinkFunction> TryGet(const std::string& function, bool deleteIfExist);

private:
    std::map<std::string, DynamicLinkFunction> _pendingDynamicLinks;
};

}  // namespace Solitaire
