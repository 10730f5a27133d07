#include "platform/net/url.h"

#include <memory>
#include <new>

#include <curl/curl.h>

#include "platform/core/strings.h"

namespace Platform {

std::string EscapeUrl(std::string_view text) {
    // The library takes a length of 0 as a call to measure the text itself.
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return Strings::ReplaceAll(escaped.get(), "%20", "+");
}

}  // namespace Platform
