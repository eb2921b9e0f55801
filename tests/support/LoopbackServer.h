/*
 * Runs an HTTP server on its own thread and lets a test choose the answer for a path. The
 * constructor routes GET and POST requests to `Serve`, which records each one and then calls the
 * handler that `On` set for its path. Handlers and recorded requests are shared between the test
 * and the server's threads, so `_mutex` guards both.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace lantern {

/// A real HTTP server on a free loopback port. It remembers every request, and answers 404 until told otherwise.
/// A program that includes this links `PkgConfig::httplib`.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            const std::string& scheme = "http")
        : _server(std::move(server)) {
        setenv("no_proxy", "127.0.0.1", 1);
        const Handler serve = [this](const auto& request, auto& response) { Serve(request, response); };
        _server->Get(".*", serve).Post(".*", serve);
        _root = scheme + "://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
        // Binding came first, so `_root` already holds the port. The loop below keeps the
        // constructor from returning before the server runs, so a test can call it at once.
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // A handler from `AnswerLate` may still be waiting, and the server thread could then not
        // be joined.
        Release();
        _server->stop();
        _thread.join();
    }

    const std::string& Root() const { return _root; }

    void On(const std::string& path, Handler handler) {
        const std::scoped_lock lock(_mutex);
        _handlers[path] = std::move(handler);
    }
    void Answer(const std::string& path, const std::string& body, int status = 200) { On(path, Reply(body, status)); }
    /// The answer is held back until `Release`.
    void AnswerLate(const std::string& path, const std::string& body) {
        On(path, [released = _released, reply = Reply(body, 200)](const auto& request, auto& response) {
            released.wait();
            reply(request, response);
        });
    }
    void Release() {
        // Setting a promise twice throws, so a repeated call does nothing. The promise is not
        // renewed: what `AnswerLate` sets after a release is answered at once.
        if (_released.wait_for(std::chrono::seconds(0)) != std::future_status::ready) _release.set_value();
    }

    std::vector<httplib::Request> Requests(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        return _requests[path];
    }

private:
    static Handler Reply(const std::string& body, int status) {
        return [body, status](const auto&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        };
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        _requests[request.path].push_back(request);
        const Handler handler = _handlers.contains(request.path) ? _handlers[request.path] : Reply("", 404);
        // The handler is a copy and runs unlocked, since one that waits for `Release` would
        // otherwise block `On`, `Requests` and other answers.
        lock.unlock();
        handler(request, response);
    }

    std::unique_ptr<httplib::Server> _server;
    std::string _root;
    std::mutex _mutex;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, std::vector<httplib::Request>> _requests;
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    std::thread _thread;
};

}  // namespace lantern
