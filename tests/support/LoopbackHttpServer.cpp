/*
 * Serves one scripted reply to every connection on a loopback port. The constructor opens the
 * listener and starts a thread that waits in Serve, and Answer then reads the request head,
 * records its first line and sends, holds or closes according to the reply. Request lines are
 * shared with the test's thread under a mutex; the stop flag is atomic. The destructor has to join
 * the thread before it closes any descriptor the thread uses.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace testing_support {
namespace {

// How often the serving thread looks up from accept() to see whether it should stop.
constexpr int kAcceptWaitMs = 20;
// Bounds every read and write, so a client that stalls cannot hang the destructor for long.
constexpr int kSocketTimeoutMs = 2000;
// Checked before each read, so a head can pass this by up to one chunk less a byte.
constexpr std::size_t kMaxRequestHeadBytes = 16 * 1024;

// Returns a listening descriptor that the caller must close and stores its port; throws
// std::system_error on failure, leaving nothing open.
int OpenLoopbackListener(uint16_t& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then writes the chosen port back into the
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || bind(listener, generic, length) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, generic, &length) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        if (listener >= 0) close(listener);
        throw std::system_error(error, std::generic_category(), "loopback listener");
    }
    port = ntohs(address.sin_port);
    return listener;
}

void SetSocketTimeouts(int connection) {
    // Splits milliseconds into whole seconds and the rest in microseconds: 2000 gives 2 and 0,
    // 2500 would give 2 and 500000.
    timeval timeout{};
    timeout.tv_sec = kSocketTimeoutMs / 1000;
    timeout.tv_usec = (kSocketTimeoutMs % 1000) * 1000;
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

// Stops early when the client has gone; a test server has nobody to report that to.
void SendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return; SIGPIPE would end the test process.
        const ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string ReadRequestHead(int connection) {
    std::string head;
    char chunk[1024];
    // Searches the whole head each time, since the blank line may be split between two reads.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHeadBytes) {
        const ssize_t n = recv(connection, chunk, sizeof chunk, 0);
        // Zero means the client closed, a negative value an error or a timeout; what has arrived
        // so far is still returned.
        if (n <= 0) break;
        head.append(chunk, static_cast<std::size_t>(n));
    }
    return head;
}

std::string ResponseBytes(const LoopbackHttpServer::Reply& reply) {
    // With no Content-Length the client learns the body's end only from the close that follows in
    // Answer. The status is fixed at 200 here.
    if (reply.behaviour == LoopbackHttpServer::Behaviour::BodyThenClose)
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + reply.body;
    return "HTTP/1.1 " + std::to_string(reply.status) +
           " Scripted\r\nContent-Length: " + std::to_string(reply.body.size()) +
           "\r\nConnection: close\r\n\r\n" + reply.body;
}

}  // namespace

LoopbackHttpServer::Reply LoopbackHttpServer::Respond(int status, std::string body) {
    return {Behaviour::Respond, status, std::move(body)};
}

LoopbackHttpServer::Reply LoopbackHttpServer::BodyThenClose(std::string body) {
    return {Behaviour::BodyThenClose, 200, std::move(body)};
}

LoopbackHttpServer::Reply LoopbackHttpServer::NeverAnswer() {
    return {Behaviour::NeverAnswer, 0, {}};
}

LoopbackHttpServer::Reply LoopbackHttpServer::CloseAtOnce() {
    return {Behaviour::CloseAtOnce, 0, {}};
}

LoopbackHttpServer::LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = OpenLoopbackListener(port_);
    // Started last, since Serve uses the listener from its first step. If opening the listener
    // throws, no thread exists yet.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread sees the flag after its current wait or answer. Only after the join may held_ be
    // read here without a lock.
    stopping_ = true;
    thread_.join();
    for (int connection : held_) close(connection);
    close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::RequestLines() const {
    std::lock_guard lock(mutex_);
    return requestLines_;
}

uint16_t LoopbackHttpServer::ClosedPort() {
    uint16_t port = 0;
    // Binding makes the system pick a port; closing the listener leaves just the number.
    close(OpenLoopbackListener(port));
    return port;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // A timeout or an interrupted wait goes back to the loop condition, which is where
        // stopping is noticed.
        if (poll(&waiting, 1, kAcceptWaitMs) <= 0) continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) Answer(connection);
    }
}

void LoopbackHttpServer::Answer(int connection) {
    // Nothing is read in this mode, so RequestLines stays empty.
    if (reply_.behaviour == Behaviour::CloseAtOnce) {
        close(connection);
        return;
    }
    SetSocketTimeouts(connection);
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // RequestLines.
    Record(ReadRequestHead(connection));
    if (reply_.behaviour == Behaviour::NeverAnswer) {
        held_.push_back(connection);
        return;
    }
    SendAll(connection, ResponseBytes(reply_));
    close(connection);
}

void LoopbackHttpServer::Record(const std::string& request) {
    std::lock_guard lock(mutex_);
    // Without a line end, find gives npos and the whole text is kept; a client that sent nothing
    // adds an empty line.
    requestLines_.push_back(request.substr(0, request.find("\r\n")));
}

}  // namespace testing_support
