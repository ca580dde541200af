/*
 * Runs HTTP GETs on libcurl's multi interface. Get books the callback under a new id, then builds
 * a Transfer and adds its easy handle to the client's multi handle. Poll moves the transfers
 * along, turns the completed ones into results and hands these to the RequestBook, which runs the
 * callbacks. Requests refused at the start wait in failedToStart, so their callbacks run inside
 * Poll as well.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/net/internal/RequestBook.h"

namespace engine {
namespace {

constexpr const char* kWebSchemes = "http,https";
constexpr const char* kCouldNotStart = "could not start the request";

// curl's global set-up has to come before its other calls; call_once lets any number of clients
// share one.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request in flight; owns its curl handles.
struct Transfer {
    uint32_t id = 0;
    int timeoutMs = 0;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    std::string body;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // curl wants an easy handle taken out of its multi handle before the cleanup. The URL
        // handle goes last, because the easy handle refers to it through CURLOPT_CURLU. A Transfer
        // given up half-way through Start ends here too.
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_url_cleanup(url);
    }
};

size_t AppendBody(char* data, size_t size, size_t count, void* transfer) {
    Transfer& into = *static_cast<Transfer*>(transfer);
    const size_t bytes = size * count;
    // Checked before appending, so the body never passes the limit: with 65000 bytes held, 600
    // more make 65600, above 65536. The error return ends the transfer as CURLE_WRITE_ERROR, and
    // the flag tells DescribeFailure the reason.
    if (into.body.size() + bytes > HttpClient::MaxBodyBytes) {
        into.bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    into.body.append(data, bytes);
    return bytes;
}

// Checked here, before curl sees the URL, so that Get() can refuse other schemes at once.
// Returns why the URL is refused, or nothing.
std::string ParseWebUrl(CURLU* parsed, const std::string& url) {
    // The flag lets curl parse schemes it does not support, so that they get the scheme message
    // below rather than "malformed URL".
    const CURLUcode code =
        curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) return std::string("malformed URL: ") + curl_url_strerror(code);
    char* scheme = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    const std::string name = Lowercase(scheme ? scheme : "");
    curl_free(scheme);
    if (name == "http" || name == "https") return {};
    return "unsupported URL scheme \"" + name + "\" (only http and https)";
}

// curl keeps pointers to the Transfer and its error buffer, so the Transfer must not move while
// its easy handle lives; the map therefore holds it by unique_ptr.
CURLcode Configure(Transfer& transfer) {
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        // After the first failure the remaining options are skipped and that code is returned.
        if (code == CURLE_OK) code = curl_easy_setopt(transfer.easy, option, value);
    };
    set(CURLOPT_CURLU, transfer.url);
    // Second line of defence behind ParseWebUrl; redirects are not followed at all.
    set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transfer.timeoutMs));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeoutMs));
    // Refuses an announced oversize body early; AppendBody catches the unannounced ones.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::MaxBodyBytes));
    set(CURLOPT_WRITEFUNCTION, &AppendBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
    set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
    set(CURLOPT_ERRORBUFFER, transfer.errorText);
    set(CURLOPT_USERAGENT, "Tumbrelix/" TUMBRELIX_VERSION);
    return code;
}

std::string DescribeFailure(const Transfer& transfer, CURLcode code) {
    long osError = 0;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out after " + std::to_string(transfer.timeoutMs) + " ms";
        case CURLE_FILESIZE_EXCEEDED:
            return BodyTooLargeText();
        case CURLE_WRITE_ERROR:
            if (transfer.bodyTooLarge) return BodyTooLargeText();
            break;
        case CURLE_COULDNT_CONNECT:
            curl_easy_getinfo(transfer.easy, CURLINFO_OS_ERRNO, &osError);
            if (osError == ECONNREFUSED) return "connection refused";
            break;
        default:
            break;
    }
    // curl fills the buffer only when it has details; the general text for the code stands in
    // otherwise.
    return transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
}

HttpResult Finish(Transfer& transfer, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result;
    result.status = static_cast<int>(status);
    // A failed transfer keeps the status it got, say 200 for a reply that broke off, but gives up
    // its partial body.
    if (code != CURLE_OK) {
        result.error = DescribeFailure(transfer, code);
        return result;
    }
    result.body = std::move(transfer.body);
    result.ok = status >= 200 && status <= 299;
    if (!result.ok) result.error = "HTTP " + std::to_string(status);
    return result;
}

}  // namespace

struct HttpClient::State {
    CURLM* multi = nullptr;
    RequestBook book;
    std::unordered_map<uint32_t, std::unique_ptr<Transfer>> transfers;
    // Requests that failed before reaching curl, for the next Poll().
    FinishedRequests failedToStart;

    State() {
        InitCurlOnce();
        multi = curl_multi_init();
    }

    ~State() {
        // The transfers go first, since their destructors still use the multi handle.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    // Returns why the request could not start, or nothing.
    std::string Start(uint32_t id, const std::string& url, int timeoutMs) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->timeoutMs = timeoutMs;
        transfer->multi = multi;
        transfer->url = curl_url();
        transfer->easy = curl_easy_init();
        if (!multi || !transfer->url || !transfer->easy) return kCouldNotStart;
        std::string refused = ParseWebUrl(transfer->url, url);
        if (!refused.empty()) return refused;
        if (Configure(*transfer) != CURLE_OK) return kCouldNotStart;
        if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) return kCouldNotStart;
        transfers.emplace(id, std::move(transfer));
        return {};
    }

    void CollectFinished(FinishedRequests& into) {
        if (!multi) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* data = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
            Transfer& transfer = *static_cast<Transfer*>(data);
            into.emplace_back(transfer.id, Finish(transfer, message->data.result));
            // Comes last, because destroying the Transfer removes its easy handle, after which
            // curl's message is no longer valid.
            transfers.erase(transfer.id);
        }
    }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

HttpClient::~HttpClient() = default;

uint32_t HttpClient::Get(const std::string& url, Callback done, int timeoutMs) {
    State& state = *state_;
    const uint32_t id = state.book.Add(std::move(done));
    // curl reads a time-out of 0 as no limit, so 0 and below become 1 ms.
    std::string refused = state.Start(id, url, std::max(timeoutMs, 1));
    if (refused.empty()) return id;
    state.failedToStart.emplace_back(id, FailedRequest(std::move(refused)));
    return 0;
}

void HttpClient::Cancel(uint32_t id) {
    // A result that Poll has already taken out finds no callback in the book and is passed over,
    // so one callback may cancel another's request.
    state_->book.Forget(id);
    state_->transfers.erase(id);
}

void HttpClient::Poll() {
    // Taken out first: requests started by the callbacks below wait for the next Poll().
    FinishedRequests finished = std::exchange(state_->failedToStart, {});
    state_->CollectFinished(finished);
    // Delivery starts once collecting is over, so a Get or Cancel in a callback cannot change the
    // transfers during that loop.
    for (const auto& [id, result] : finished) state_->book.Deliver(id, result);
}

std::size_t HttpClient::Pending() const {
    return state_->book.Pending();
}

}  // namespace engine
