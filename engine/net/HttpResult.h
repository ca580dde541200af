#pragma once

#include <string>

namespace engine {

// How one HTTP request ended.
struct HttpResult {
    // The transfer completed and the status is 200..299.
    bool ok = false;
    // The reply's status, or 0 when no reply line arrived.
    int status = 0;
    // The reply body, also for other statuses; empty when the transfer failed.
    std::string body;
    // Why ok is false, for people: "timed out after 5000 ms", "connection refused", "HTTP 404".
    std::string error;
};

}  // namespace engine
