/*
 * Parse cuts a link's text into a function name and its parameters, and TryGet hands out the
 * stored result by name.
 */
#include "shell/boot/pending_dynamic_links.h"

#include "platform/core/strings.h"

namespace Solitaire {

DynamicLinkFunction DynamicLinkFunction::Parse(std::string_view text) {
    // "play?suits=2&seed=7" gives the function "play" with suits "2" and seed "7". Text after a
    // second '?' is ignored.
    const auto parts = Strings::Split(text, '?');
    DynamicLinkFunction fn{.function = std::string(parts[0])};
    if (parts.size() == 1) return fn;

    for (const std::string_view piece : Strings::Split(parts[1], '&')) {
        const auto pair = Strings::Split(piece, '=');
        if (pair.size() == 2) fn.parameters[std::string(pair[0])] = pair[1];
    }
    return fn;
}

std::optional<DynamicLinkFunction> PendingDynamicLinks::TryGet(const std::string& function, bool deleteIfExist) {
    const auto entry = _pendingDynamicLinks.find(function);
    if (entry == _pendingDynamicLinks.end()) return std::nullopt;

    // Copied first, because erasing the entry destroys the original.
    DynamicLinkFunction fn = entry->second;
    if (deleteIfExist) _pendingDynamicLinks.erase(entry);
    return fn;
}

}  // namespace Solitaire
