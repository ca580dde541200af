#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

// Results waiting for the next Poll(), by request id.
using FinishedRequests = std::vector<std::pair<uint32_t, HttpResult>>;

// A result that failed with this text.
HttpResult FailedRequest(std::string error);
// The error of a reply whose body passed HttpClient::MaxBodyBytes.
std::string BodyTooLargeText();
std::string Lowercase(std::string text);

// The requests whose callback is still due; what every platform's client keeps alike.
class RequestBook {
public:
    // A new request id (never 0) that calls `done` once it is delivered.
    uint32_t Add(HttpClient::Callback done);
    // The request's callback will not run.
    void Forget(uint32_t id);
    // Runs the callback of a request still due, at most once; others are passed over.
    void Deliver(uint32_t id, const HttpResult& result);
    std::size_t Pending() const { return callbacks_.size(); }

private:
    uint32_t lastId_ = 0;
    std::unordered_map<uint32_t, HttpClient::Callback> callbacks_;
};

}  // namespace engine
