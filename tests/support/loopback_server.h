// A real web server on 127.0.0.1, for as long as it lives. A test program that includes this links PkgConfig::httplib.
#pragma once

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace Testing {

// It answers every GET and POST alike, but for "/moved", which it redirects to the address in the parameter "to".
class LoopbackServer {
public:
    enum class Ending { Whole, Stalled, CutShort };

    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)), _port(_server->bind_to_any_port("127.0.0.1")) {
        setenv("no_proxy", "127.0.0.1", 1);
        _server->Get(".*", std::bind_front(&LoopbackServer::Answer, this));
        _server->Post(".*", std::bind_front(&LoopbackServer::Answer, this));
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        // A server that is not running yet would miss its stop.
        for (int i = 0; i < 10'000 && !_server->is_running(); ++i) std::this_thread::sleep_for(kTick);
    }

    ~LoopbackServer() {
        _isClosing = true;
        _server->stop();
    }

    std::string Url(const std::string& path = "/", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Unless the reply is whole, the body is only the start of what its header promises.
    void Reply(int status, std::string body, Ending ending = Ending::Whole) {
        const std::scoped_lock lock(_lock);
        _status = status;
        _body = std::move(body);
        _ending = ending;
    }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(_lock);
        return _requests;
    }

private:
    static constexpr std::chrono::milliseconds kTick{1};

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_lock);
        _requests.push_back(request);
        if (request.path == "/moved") return response.set_redirect(request.get_param_value("to"));

        response.status = _status;
        if (_ending == Ending::Whole) return response.set_content(_body, "text/plain");
        response.set_content_provider(_body.size() + 1, "text/plain",
                                      [this, body = _body, ending = _ending](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          while (ending == Ending::Stalled && !_isClosing)
                                              std::this_thread::sleep_for(kTick);
                                          return false;
                                      });
    }

    mutable std::mutex _lock;
    int _status = 200;
    std::string _body;
    Ending _ending = Ending::Whole;
    std::vector<httplib::Request> _requests;
    std::atomic<bool> _isClosing = false;
    std::unique_ptr<httplib::Server> _server;
    const int _port;
    std::jthread _thread;
};

}  // namespace Testing
