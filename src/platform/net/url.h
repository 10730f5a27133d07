// Putting text into an address.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// As a form does it: a space becomes "+", and every other byte but letters, digits and "-._~" becomes "%XX".
std::string EscapeUrl(std::string_view text);

}  // namespace Platform
