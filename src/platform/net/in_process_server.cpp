/*
 * Keeps one map from schemes to living servers, which the constructor enters, the destructor
 * leaves and Serving searches for the server that is to Answer.
 */
#include "platform/net/in_process_server.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace Platform {

InProcessServer::InProcessServer(std::string scheme, Handler handler)
    : _scheme(std::move(scheme)), _handler(std::move(handler)) {
    if (!_byScheme.try_emplace(_scheme, this).second) throw std::logic_error("The scheme " + _scheme + " is taken");
}

InProcessServer::~InProcessServer() {
    _byScheme.erase(_scheme);
}

const InProcessServer* InProcessServer::Serving(std::string_view url) {
    const auto server = _byScheme.find(url.substr(0, url.find("://")));
    return server != _byScheme.end() ? server->second : nullptr;
}

WebResponse InProcessServer::Answer(const WebRequest& request) const {
    WebResponse response{.responseCode = 500};
    Log::Guard([&] { response = _handler(request); });
    return response;
}

}  // namespace Platform
