/*
 * Takes texts apart, fills them in and reads numbers, by walking a view forward so that the
 * caller's characters are not copied until a result needs them.
 */
#include "platform/core/strings.h"

#include <charconv>
#include <stdexcept>

namespace Strings {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; what follows the last separator is added after the loop.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at 0 without the view getting shorter, so the loop below would not
    // end.
    if (from.empty()) throw std::invalid_argument("The text to replace can not be empty");
    std::string result;
    for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading stops at the first character that does not fit, so "12a" needs the check of where it
    // ended.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace Strings
