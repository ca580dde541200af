/*
 * Holds each callback under its id until Forget or Deliver removes it, and makes the failure texts
 * and results the clients share.
 */
#include "engine/net/internal/RequestBook.h"

#include <algorithm>
#include <cctype>

namespace engine {

HttpResult FailedRequest(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

std::string BodyTooLargeText() {
    return "reply body larger than " + std::to_string(HttpClient::MaxBodyBytes) + " bytes";
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
}

uint32_t RequestBook::Add(HttpClient::Callback done) {
    // After 4294967295 the counter wraps to 0 and moves on to 1, since Get returns 0 for a failed
    // start.
    if (++lastId_ == 0) ++lastId_;
    callbacks_.emplace(lastId_, std::move(done));
    return lastId_;
}

void RequestBook::Forget(uint32_t id) {
    callbacks_.erase(id);
}

void RequestBook::Deliver(uint32_t id, const HttpResult& result) {
    auto found = callbacks_.find(id);
    if (found == callbacks_.end()) return;
    HttpClient::Callback done = std::move(found->second);
    // Removed before the call, so the callback can change the book itself.
    callbacks_.erase(found);
    if (done) done(result);
}

}  // namespace engine
