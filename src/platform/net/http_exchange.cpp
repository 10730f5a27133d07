/*
 * Carries one request over HTTP or HTTPS with libcurl, blocking the thread that calls it.
 * ExchangeOverHttp builds an Exchange, whose constructor sets up the transfer and whose Run drives
 * it while Receive gathers the body. Failures travel as runtime_error and end as the response's
 * error text, with the response code left at 0. A status such as 404 is no failure here and comes
 * back with its text.
 */
#include "platform/net/http_exchange.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>

namespace Platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMs = 1000;

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

void Check(CURLcode code) {
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

void Check(CURLMcode code) {
    if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
}

class Exchange {
public:
    explicit Exchange(const WebRequest& request) : _request(request) {
        SetSafeguards();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        for (const auto& [name, value] : request.headers) {
            _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
        }
        // The handle keeps only a pointer to the list, so _headers is declared before _easy and is
        // freed after it.
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (request.body) {
            // With its size given, the body may hold zero bytes. It is not copied either, and has
            // to stay in the request until the exchange ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
        }
        Check(curl_multi_add_handle(_multi.get(), _easy.get()));
    }

    ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    // Through the multi interface, whose sleep is the only one that another thread can cut short.
    WebResponse Run(const std::stop_token& stop) {
        // A stop asked for earlier runs this at once. Leaving Run unregisters it, so it cannot
        // touch the multi handle after that is freed.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        for (int running = 1; running > 0;) {
            if (stop.stop_requested()) throw std::runtime_error("The request was given up");
            Check(curl_multi_perform(_multi.get(), &running));
            if (running > 0) Check(curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMs, nullptr));
        }
        // Comes before the outcome is read, which would report only a general write error.
        if (_isOversized) throw std::runtime_error("The reply is too large");

        int unread = 0;
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &unread);
        Check(outcome ? outcome->data.result : CURLE_RECV_ERROR);

        long responseCode = 0;
        Check(curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &responseCode));
        return {.responseCode = static_cast<int>(responseCode), .text = std::move(_text)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(_easy.get(), option, value));
    }

    void SetSafeguards() {
        // Addresses come from remote configuration, and must not reach a file or any other kind of service.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // To libcurl 0 means no limit at all, so a limit of 0 or less becomes 1 ms.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(_request.timeLimit.count(), 1));

        // A redirect may neither drop the encryption nor turn an upload into a GET that then reports success.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http://") ? "http,https" : "https");
        Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));

        // No signals on a worker thread, and no waiting for a name lookup when giving up.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
        Exchange& self = *static_cast<Exchange*>(exchange);
        // The size argument is always 1, so count is in bytes. A body of exactly sizeLimit passes;
        // the piece that would go beyond it is not stored, and the error returned ends the
        // transfer.
        self._isOversized = self._text.size() + count > self._request.sizeLimit;
        if (self._isOversized) return CURL_WRITEFUNC_ERROR;
        self._text.append(bytes, count);
        return count;
    }

    const WebRequest& _request;
    std::string _text;
    bool _isOversized = false;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

}  // namespace

WebResponse ExchangeOverHttp(const WebRequest& request, std::stop_token stop) {
    try {
        // Runs once, even when several threads arrive together, and its result is kept: after a
        // failed start each later request fails the same way.
        static const CURLcode kLibraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
        Check(kLibraryStart);
        return Exchange(request).Run(stop);
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
}

}  // namespace Platform
