#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpResult.h"

namespace engine {

// Plain HTTP GETs, driven from the frame loop: Poll() once a frame does the work without
// blocking and runs the callbacks of finished requests on the caller's thread. Only http://
// and https:// URLs are fetched (certificates checked against the system's store) and
// redirects are not followed, so a 3xx reply is an error. Not thread-safe: use one client
// from one thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    // A reply body above this size fails the request, so a hostile server cannot exhaust
    // memory.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;
    static constexpr int DefaultTimeoutMs = 5000;

    HttpClient();
    // Drops every request without running its callback. Not from inside a callback.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET that fails once timeoutMs (at least 1) have passed, connecting included.
    // `done` runs exactly once, inside a later Poll(), unless the request is cancelled.
    // Returns the request id (> 0), or 0 when the request could not start (a malformed URL
    // or another scheme); `done` then gets the error at the next Poll(), never inside Get().
    uint32_t Get(const std::string& url, Callback done, int timeoutMs = DefaultTimeoutMs);

    // The request's callback will not run. Unknown or finished ids are ignored.
    void Cancel(uint32_t id);

    // Moves transfers along without waiting and runs the callbacks of the requests that
    // finished. Callbacks may call Get() and Cancel().
    void Poll();

    // Requests whose callback has yet to run.
    std::size_t Pending() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
