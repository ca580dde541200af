// The engine's HTTP client in a browser, against the browser test's server (its address is the
// first argument): each case's outcome goes into one JSON line on the console, "http: {...}",
// once every callback that should run has run.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/HttpClient.h"

namespace {

struct Check {
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>();
    // Dropped with a request still in flight: it must stop that request's transfer.
    std::unique_ptr<engine::HttpClient> dropped = std::make_unique<engine::HttpClient>();
    nlohmann::json outcomes = nlohmann::json::object();
    int waiting = 0;
    bool reported = false;
};

Check& TheCheck() {
    static Check check;
    return check;
}

void Expect(const std::string& name, const std::string& url, int timeoutMs) {
    Check& check = TheCheck();
    ++check.waiting;
    const uint32_t id = check.client->Get(
        url,
        [name](const engine::HttpResult& result) {
            TheCheck().outcomes[name] = {{"ok", result.ok},
                                         {"status", result.status},
                                         {"bodyBytes", result.body.size()},
                                         {"error", result.error}};
            --TheCheck().waiting;
        },
        timeoutMs);
    check.outcomes[name + "Id"] = id;
}

void Frame() {
    Check& check = TheCheck();
    check.client->Poll();
    if (check.waiting > 0 || check.reported) return;
    check.reported = true;
    check.outcomes["pendingAfter"] = check.client->Pending();
    std::printf("http: %s\n", check.outcomes.dump().c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string server = argv[1];
    Expect("ok", server + "ok", 5000);
    Expect("missing", server + "missing", 5000);
    Expect("big", server + "big", 5000);
    Expect("slow", server + "slow", 300);
    Expect("scheme", "ftp://127.0.0.1/file", 5000);
    Expect("malformed", "http://", 5000);
    Check& check = TheCheck();
    const uint32_t cancelled = check.client->Get(server + "ok", [](const engine::HttpResult&) {
        TheCheck().outcomes["cancelledRan"] = true;
    });
    check.client->Cancel(cancelled);
    check.dropped->Get(server + "slow",
                       [](const engine::HttpResult&) { TheCheck().outcomes["droppedRan"] = true; });
    check.dropped.reset();
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
