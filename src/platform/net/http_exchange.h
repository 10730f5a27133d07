// The part of a WebTransfer that runs on its thread.
#pragma once

#include <stop_token>

#include "platform/net/web_request.h"

namespace Platform {

// Blocks until the reply has come, a limit is reached or a stop is asked for.
WebResponse ExchangeOverHttp(const WebRequest& request, std::stop_token stop);

}  // namespace Platform
