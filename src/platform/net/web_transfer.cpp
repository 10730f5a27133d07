/*
 * Starts a request and holds its reply in a shared future. An in-process server answers within the
 * constructor, so that future is ready at once; otherwise a worker thread fills it.
 */
#include "platform/net/web_transfer.h"

#include <stdexcept>

#include "platform/net/http_exchange.h"
#include "platform/net/in_process_server.h"

namespace Platform {

WebTransfer::WebTransfer(WebRequest request) {
    if (const InProcessServer* server = InProcessServer::Serving(request.url)) {
        std::promise<WebResponse> answer;
        answer.set_value(server->Answer(request));
        _response = answer.get_future();
        return;
    }
    std::packaged_task<WebResponse(std::stop_token)> exchange(std::bind_front(&ExchangeOverHttp, std::move(request)));
    _response = exchange.get_future();
    // The thread owns the request and passes its own stop token. Its destructor asks for a stop
    // and then joins, which ends the exchange early.
    _worker = std::jthread(std::move(exchange));
}

bool WebTransfer::IsDone() const {
    return _response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Routine WebTransfer::Completion() const {
    co_await WaitForNextFrame();
    co_await WaitUntil([&] { return IsDone(); });
}

const WebResponse& WebTransfer::Response() const {
    if (!IsDone()) throw std::logic_error("The reply has not come yet");
    return _response.get();
}

}  // namespace Platform
