// A server inside the program. For as long as it lives it answers every request whose address starts with its scheme,
// as "local" does for "local://deals/1/15", and the caller cannot tell it from a real one. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/net/web_request.h"

namespace Platform {

class InProcessServer {
public:
    // It is called as the request sets off, on the main thread.
    using Handler = std::function<WebResponse(const WebRequest&)>;

    // Throws when the scheme is taken.
    InProcessServer(std::string scheme, Handler handler);
    ~InProcessServer();
    InProcessServer(const InProcessServer&) = delete;
    InProcessServer& operator=(const InProcessServer&) = delete;

    // Null when the address is for the network.
    static const InProcessServer* Serving(std::string_view url);

    // What the handler throws is logged, and answered with status 500.
    WebResponse Answer(const WebRequest& request) const;

private:
    static inline std::map<std::string, const InProcessServer*, std::less<>> _byScheme;

    std::string _scheme;
    Handler _handler;
};

}  // namespace Platform
