// What goes to a server and what comes back. A WebTransfer carries them.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace Platform {

struct WebRequest {
    std::string url;
    std::optional<std::string> body;  // with one it is a POST, without a GET
    std::map<std::string, std::string> headers;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);  // for the whole exchange
    size_t sizeLimit = 4 << 20;                                      // bytes of the reply's body
};

struct WebResponse {
    static constexpr int kOk = 200;

    int responseCode = 0;  // 0 unless the whole reply has come
    std::string text;
    std::string error;  // why it has not
};

}  // namespace Platform
