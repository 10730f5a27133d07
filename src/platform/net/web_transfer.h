// One request on its way. It sets off when it is made, travels on a thread of its own, and is given up at once when it
// is destroyed, so a slow server holds up neither a frame nor the exit:
//
//     WebTransfer transfer(request);
//     co_await transfer.Completion();
//     if (transfer.Response().responseCode == WebResponse::kOk) ...
//
// It speaks HTTP and HTTPS, with certificates verified, and reaches an InProcessServer. Main thread only.
#pragma once

#include <future>
#include <thread>

#include "platform/core/routine.h"
#include "platform/net/web_request.h"

namespace Platform {

class WebTransfer {
public:
    explicit WebTransfer(WebRequest request);

    bool IsDone() const;

    // Ends in a later frame, however quick the reply.
    Routine Completion() const;

    // Throws until it is done.
    const WebResponse& Response() const;

private:
    std::shared_future<WebResponse> _response;
    std::jthread _worker;
};

}  // namespace Platform
