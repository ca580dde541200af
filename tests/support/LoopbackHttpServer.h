#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP server on 127.0.0.1 for tests of network code. It listens on a port the system
// picks and gives every connection the same scripted reply. One thread serves connections
// one after another; it stops and joins in the destructor.
class LoopbackHttpServer {
public:
    enum class Behaviour {
        Respond,        // status line, Content-Length and body; then close
        BodyThenClose,  // 200 without Content-Length; the body ends where the connection closes
        NeverAnswer,    // read the request and hold the connection open until the server stops
        CloseAtOnce,    // close each connection as soon as it is accepted
    };

    struct Reply {
        Behaviour behaviour = Behaviour::Respond;
        int status = 200;
        std::string body;
    };

    static Reply Respond(int status, std::string body);
    static Reply BodyThenClose(std::string body);
    static Reply NeverAnswer();
    static Reply CloseAtOnce();

    explicit LoopbackHttpServer(Reply reply);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port><path>"; path starts with '/'.
    std::string Url(const std::string& path = "/") const;
    // The first line of every request read so far, e.g. "GET /scores HTTP/1.1".
    std::vector<std::string> RequestLines() const;

    // A loopback port that was free a moment ago and has nothing listening on it now.
    static uint16_t ClosedPort();

private:
    void Serve();
    void Answer(int connection);
    void Record(const std::string& request);

    const Reply reply_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<int> held_;  // only touched by the serving thread until it is joined
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
    std::thread thread_;
};

}  // namespace testing_support
