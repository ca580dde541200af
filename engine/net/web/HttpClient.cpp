#include "engine/net/HttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/net/internal/RequestBook.h"

namespace engine {
namespace {

constexpr const char* kCouldNotStart = "could not start the request";
// A browser's timer may fire a little before its clock shows the whole time-out.
constexpr double kTimerSlackMs = 5;

// Returns why the URL is refused, or nothing: the same checks as the desktop's client.
std::string CheckWebUrl(const std::string& url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return "malformed URL: no scheme";
    const std::string scheme = Lowercase(url.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return "unsupported URL scheme \"" + scheme + "\" (only http and https)";
    const std::size_t host = colon + 3;
    if (host >= url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#')
        return "malformed URL: no host";
    if (url.find_first_of(" \t\r\n") != std::string::npos) return "malformed URL: blank in it";
    return {};
}

struct Owner;

// One request in flight, the userData of its fetch. A cancel or the client's end stops the
// browser's transfer first: a fetch freed while its events may still come is written after.
struct Transfer {
    Owner* owner = nullptr;
    uint32_t id = 0;
    int timeoutMs = 0;
    double startedMs = 0;
    bool stopping = false;
};

struct Owner {
    std::unordered_map<uint32_t, emscripten_fetch_t*> fetches;
    FinishedRequests finished;
};

Transfer& TransferOf(emscripten_fetch_t* fetch) {
    return *static_cast<Transfer*>(fetch->userData);
}

// Ends the browser's transfer at once. Its handlers are taken off first: the browser may still
// report the abort later, and they would write into the freed fetch.
void Stop(emscripten_fetch_t* fetch) {
    Transfer* transfer = &TransferOf(fetch);
    transfer->stopping = true;
    EM_ASM(
        {
            var request = Fetch.xhrs[$0 - 1];
            if (!request) return;
            request.onload = request.onerror = request.ontimeout = null;
            request.onprogress = request.onreadystatechange = null;
            request.abort();
        },
        fetch->id);
    emscripten_fetch_close(fetch);
    delete transfer;
}

// Hands the result to the client for its next Poll() and lets the fetch go.
void Finish(emscripten_fetch_t* fetch, HttpResult result) {
    Transfer* transfer = &TransferOf(fetch);
    if (transfer->stopping) return;
    transfer->owner->finished.emplace_back(transfer->id, std::move(result));
    transfer->owner->fetches.erase(transfer->id);
    emscripten_fetch_close(fetch);
    delete transfer;
}

std::string BodyOf(const emscripten_fetch_t* fetch) {
    if (!fetch->data || fetch->numBytes == 0) return {};
    return std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes));
}

void Succeeded(emscripten_fetch_t* fetch) {
    HttpResult result;
    result.status = fetch->status;
    if (fetch->numBytes > HttpClient::MaxBodyBytes) {
        result.error = BodyTooLargeText();
    } else {
        result.ok = true;
        result.body = BodyOf(fetch);
    }
    Finish(fetch, std::move(result));
}

void Failed(emscripten_fetch_t* fetch) {
    const Transfer& transfer = TransferOf(fetch);
    if (transfer.stopping) return;
    HttpResult result;
    if (fetch->status != 0) {
        // A reply with another status: the same as the desktop's "HTTP 404".
        result.status = fetch->status;
        if (fetch->numBytes <= HttpClient::MaxBodyBytes) result.body = BodyOf(fetch);
        result.error = "HTTP " + std::to_string(fetch->status);
    } else if (emscripten_get_now() - transfer.startedMs + kTimerSlackMs >= transfer.timeoutMs) {
        result.error = "timed out after " + std::to_string(transfer.timeoutMs) + " ms";
    } else {
        // The browser tells a page no more than this (refused, unreachable, not allowed).
        result.error = "could not reach the server";
    }
    Finish(fetch, std::move(result));
}

// A reply announced or grown past the limit is stopped while it arrives.
void Progressed(emscripten_fetch_t* fetch) {
    Transfer& transfer = TransferOf(fetch);
    const auto limit = static_cast<unsigned long long>(HttpClient::MaxBodyBytes);
    if (fetch->totalBytes <= limit && fetch->dataOffset + fetch->numBytes <= limit) return;
    HttpResult result;
    result.status = fetch->status;
    result.error = BodyTooLargeText();
    transfer.owner->finished.emplace_back(transfer.id, std::move(result));
    transfer.owner->fetches.erase(transfer.id);
    Stop(fetch);
}

}  // namespace

struct HttpClient::State : Owner {
    RequestBook book;

    ~State() {
        for (auto& [id, fetch] : fetches) Stop(fetch);
    }

    // Returns why the request could not start, or nothing.
    std::string Start(uint32_t id, const std::string& url, int timeoutMs) {
        std::string refused = CheckWebUrl(url);
        if (!refused.empty()) return refused;
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "GET");
        // REPLACE: straight to the network, never a reply kept from before.
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
        attributes.timeoutMSecs = static_cast<unsigned long>(timeoutMs);
        attributes.onsuccess = &Succeeded;
        attributes.onerror = &Failed;
        attributes.onprogress = &Progressed;
        auto* transfer = new Transfer{this, id, timeoutMs, emscripten_get_now()};
        attributes.userData = transfer;
        emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url.c_str());
        if (!fetch) {
            delete transfer;
            return kCouldNotStart;
        }
        // A failure found while starting has already finished the request.
        if (std::none_of(finished.begin(), finished.end(),
                         [id](const auto& done) { return done.first == id; }))
            fetches.emplace(id, fetch);
        return {};
    }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

HttpClient::~HttpClient() = default;

uint32_t HttpClient::Get(const std::string& url, Callback done, int timeoutMs) {
    State& state = *state_;
    const uint32_t id = state.book.Add(std::move(done));
    std::string refused = state.Start(id, url, std::max(timeoutMs, 1));
    if (refused.empty()) return id;
    state.finished.emplace_back(id, FailedRequest(std::move(refused)));
    return 0;
}

void HttpClient::Cancel(uint32_t id) {
    state_->book.Forget(id);
    if (auto found = state_->fetches.find(id); found != state_->fetches.end()) {
        emscripten_fetch_t* fetch = found->second;
        state_->fetches.erase(found);
        Stop(fetch);
    }
}

void HttpClient::Poll() {
    // Taken out first: requests started by the callbacks below wait for the next Poll().
    FinishedRequests finished = std::exchange(state_->finished, {});
    for (const auto& [id, result] : finished) state_->book.Deliver(id, result);
}

std::size_t HttpClient::Pending() const {
    return state_->book.Pending();
}

}  // namespace engine
