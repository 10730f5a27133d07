// Taking texts apart and filling them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Strings {

// Empty pieces count, so there is always at least one. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// What has been put in is not searched again. Throws when there is nothing to look for.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Nothing unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Strings
