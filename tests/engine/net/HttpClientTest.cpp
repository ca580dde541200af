/*
 * Checks the HTTP client against small servers on the local machine: replies, failures, size and
 * time limits, and cancelling. Requests are only started by Get; their callbacks run from Poll, so
 * every test has to keep polling until its result is there. Most tests go through Fetch, which
 * makes one request with a client of its own, while those about several requests or about timing
 * drive a client directly. Failures reach the callback as a result with an error text.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

using engine::HttpClient;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;
using namespace std::chrono_literals;

namespace {

// Generous: a loopback reply takes milliseconds, so only a broken client gets near this.
constexpr auto kDeadline = 5s;

// Polls the way the frame loop does until `done` holds; false when the deadline passed.
template <class Condition>
bool PollUntil(HttpClient& client, Condition done) {
    // A steady clock, so a change of the system time can't shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!done()) {
        // The condition is tested before the time, so a result that is already there counts even
        // if the deadline has passed.
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Polls for a while with nothing expected to finish.
void PollFor(HttpClient& client, std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

// Makes one request and waits for it. An empty return means the callback never ran before the
// deadline, which is why callers assert the result before looking into it.
std::optional<HttpResult> Fetch(const std::string& url,
                                int timeoutMs = HttpClient::DefaultTimeoutMs) {
    HttpClient client;
    std::optional<HttpResult> result;
    client.Get(
        url, [&](const HttpResult& r) { result = r; }, timeoutMs);
    // The outcome of the wait is not needed here, as the optional stays empty when time runs out.
    PollUntil(client, [&] { return result.has_value(); });
    return result;
}

// Gives 256 bytes per repeat, among them zero bytes and line ends, which would be cut or altered
// if a body were handled as text.
std::string EveryByteValue(int repeats) {
    std::string bytes;
    for (int r = 0; r < repeats; ++r)
        for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    return bytes;
}

TEST(HttpClientTest, SuccessfulReplyDeliversStatusBodyAndRequestPath) {
    LoopbackHttpServer server(LoopbackHttpServer::Respond(200, "{\"best\":2048}"));
    std::optional<HttpResult> result = Fetch(server.Url("/scores?top=10"));

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "{\"best\":2048}");
    EXPECT_EQ(result->error, "");
    // The query must reach the server along with the path.
    EXPECT_EQ(server.RequestLines(), std::vector<std::string>{"GET /scores?top=10 HTTP/1.1"});
}

TEST(HttpClientTest, OnlyTwoHundredsAreOkAndRedirectsAreNotFollowed) {
    struct Case {
        int status;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {200, true, ""},          {204, true, ""},          {299, true, ""},
        {301, false, "HTTP 301"}, {404, false, "HTTP 404"}, {503, false, "HTTP 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackHttpServer server(LoopbackHttpServer::Respond(c.status, "reply text"));
        std::optional<HttpResult> result = Fetch(server.Url());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->ok, c.ok);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->error, c.error);
        // A 204 reply has no body by the HTTP standard, so the text given to the server is not
        // expected back. For the other codes the body is delivered even when the result is not ok.
        EXPECT_EQ(result->body, c.status == 204 ? "" : "reply text");
        // A single request line shows that the client asked once and didn't go on to another
        // address or try again.
        EXPECT_EQ(server.RequestLines().size(), 1u);
    }
}

TEST(HttpClientTest, ArbitraryBytesArriveIntactWithOrWithoutContentLength) {
    const std::string bytes = EveryByteValue(8);
    // With a stated length the client knows where the body ends; without one, the end of the
    // connection marks it. Both ways must give the same 2048 bytes.
    for (auto reply :
         {LoopbackHttpServer::Respond(200, bytes), LoopbackHttpServer::BodyThenClose(bytes)}) {
        LoopbackHttpServer server(reply);
        std::optional<HttpResult> result = Fetch(server.Url());
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->ok) << result->error;
        EXPECT_EQ(result->body.size(), bytes.size());
        // Compared inside EXPECT_TRUE so that a failure doesn't print the raw bytes; the size
        // check above already gives readable numbers.
        EXPECT_TRUE(result->body == bytes);
    }
}

TEST(HttpClientTest, BodiesAboveTheCapFail) {
    const std::size_t cap = HttpClient::MaxBodyBytes;
    struct Case {
        LoopbackHttpServer::Reply reply;
        bool ok;
    };
    // A body of exactly the cap passes and one byte more fails. Each limit is tried with and
    // without a stated length, since without one the size only becomes known as the data arrives.
    const Case cases[] = {
        {LoopbackHttpServer::Respond(200, std::string(cap, 'a')), true},
        {LoopbackHttpServer::BodyThenClose(std::string(cap, 'b')), true},
        {LoopbackHttpServer::Respond(200, std::string(cap + 1, 'c')), false},
        {LoopbackHttpServer::BodyThenClose(std::string(cap + 1, 'd')), false},
        {LoopbackHttpServer::BodyThenClose(std::string(16 * cap, 'e')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body.size());
        LoopbackHttpServer server(c.reply);
        std::optional<HttpResult> result = Fetch(server.Url());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->ok, c.ok) << result->error;
        if (c.ok) {
            EXPECT_EQ(result->body, c.reply.body);
        } else {
            EXPECT_EQ(result->error, "reply body larger than 65536 bytes");
            // A body that is too large is not handed over in part.
            EXPECT_EQ(result->body, "");
        }
    }
}

TEST(HttpClientTest, SilentServerTimesOut) {
    LoopbackHttpServer server(LoopbackHttpServer::NeverAnswer());
    // The 300 ms limit is far below the helper's own deadline, so it is the client's time-out that
    // ends the wait.
    std::optional<HttpResult> result = Fetch(server.Url(), 300);

    ASSERT_TRUE(result) << "the time-out never fired";
    EXPECT_FALSE(result->ok);
    // Zero stands for no HTTP status at all, as no reply came.
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(result->error, "timed out after 300 ms");
}

TEST(HttpClientTest, RefusedConnectionFails) {
    std::optional<HttpResult> result =
        Fetch("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/");

    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(result->error, "connection refused");
}

TEST(HttpClientTest, ServerHangingUpWithoutReplyFails) {
    LoopbackHttpServer server(LoopbackHttpServer::CloseAtOnce());
    std::optional<HttpResult> result = Fetch(server.Url());

    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 0);
    // Only some error text is required here; its wording is left open.
    EXPECT_NE(result->error, "");
}

TEST(HttpClientTest, OtherSchemesAndMalformedUrlsAreRefusedAtOnce) {
    // The file really exists and has contents, so a client that did read it would succeed and fail
    // the checks below.
    const std::filesystem::path secret =
        std::filesystem::temp_directory_path() / "tumbrelix-http-secret.txt";
    // The unnamed stream is closed at the end of this statement, so the contents are written
    // before the first request.
    std::ofstream(secret) << "local file contents";
    struct Case {
        std::string url;
        std::string errorStart;
    };
    // The scheme is reported in lower case however it was written, as the FILE row shows.
    const Case cases[] = {
        {"file://" + secret.string(), "unsupported URL scheme \"file\" (only http and https)"},
        {"FILE://" + secret.string(), "unsupported URL scheme \"file\" (only http and https)"},
        {"ftp://127.0.0.1/", "unsupported URL scheme \"ftp\" (only http and https)"},
        {"gopher://127.0.0.1/", "unsupported URL scheme \"gopher\" (only http and https)"},
        {"dict://127.0.0.1/", "unsupported URL scheme \"dict\" (only http and https)"},
        // curl words the reason; only our prefix is fixed.
        {"127.0.0.1/scores", "malformed URL: "},
        {"", "malformed URL: "},
        {"http://", "malformed URL: "},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<HttpResult> result;
        // A refused request returns id 0, which is no valid id, but its callback is still owed. It
        // counts as pending and runs on the next Poll, so callers get every failure the same way
        // and never from inside Get.
        EXPECT_EQ(client.Get(c.url, [&](const HttpResult& r) { result = r; }), 0u);
        EXPECT_FALSE(result) << "the callback ran inside Get";
        EXPECT_EQ(client.Pending(), 1u);
        client.Poll();
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->status, 0);
        EXPECT_EQ(result->body, "");
        EXPECT_TRUE(result->error.starts_with(c.errorStart)) << result->error;
    }
    std::filesystem::remove(secret);
}

TEST(HttpClientTest, ConcurrentRequestsEachRunTheirCallbackOnce) {
    LoopbackHttpServer server(LoopbackHttpServer::Respond(200, "ok"));
    HttpClient client;
    // The callbacks keep references to these elements, so the vector must not grow after the
    // requests are made.
    std::vector<int> calls(5, 0);
    std::vector<uint32_t> ids;
    for (int& count : calls)
        ids.push_back(client.Get(server.Url(), [&count](const HttpResult&) { ++count; }));
    EXPECT_EQ(client.Pending(), calls.size());
    for (uint32_t id : ids) EXPECT_GT(id, 0u);
    // A set drops duplicates, so equal sizes mean that all ids differ.
    EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()).size(), ids.size());

    EXPECT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    // Polls on after everything has finished, to catch a callback that runs a second time.
    PollFor(client, 50ms);
    EXPECT_EQ(calls, std::vector<int>(5, 1));
}

TEST(HttpClientTest, CancelledRequestsNeverCallBack) {
    LoopbackHttpServer answering(LoopbackHttpServer::Respond(200, "ok"));
    LoopbackHttpServer silent(LoopbackHttpServer::NeverAnswer());
    HttpClient client;
    bool cancelledCalled = false;
    auto markCalled = [&](const HttpResult&) { cancelledCalled = true; };
    // One cancelled before it ever ran, one while the server holds it open.
    client.Cancel(client.Get(answering.Url(), markCalled));
    const uint32_t held = client.Get(silent.Url(), markCalled, 200);
    bool controlDone = false;
    // This request is left alone. Its callback shows that the client was working, so the silence
    // of the cancelled ones is not just a lack of progress.
    client.Get(answering.Url(), [&](const HttpResult&) { controlDone = true; });
    // Waits until the server has received the request, so that the cancel below hits one that is
    // under way.
    ASSERT_TRUE(PollUntil(client, [&] { return silent.RequestLines().size() == 1; }));
    client.Cancel(held);
    // Cancelling the same id again, or 0, must do nothing and leave the other request alone.
    client.Cancel(held);
    client.Cancel(0);

    EXPECT_TRUE(PollUntil(client, [&] { return controlDone; }));
    PollFor(client, 400ms);  // past the held request's time-out
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClientTest, CallbacksMayStartAndCancelRequests) {
    LoopbackHttpServer answering(LoopbackHttpServer::Respond(200, "first"));
    LoopbackHttpServer silent(LoopbackHttpServer::NeverAnswer());
    HttpClient client;
    bool heldCalled = false;
    const uint32_t held = client.Get(
        silent.Url(), [&](const HttpResult&) { heldCalled = true; }, 200);
    std::optional<HttpResult> followUp;
    std::optional<HttpResult> refusedFollowUp;
    // This callback runs from within Poll and changes the client's set of requests while Poll is
    // at work: it cancels one, starts one and makes one that is refused.
    client.Get(answering.Url(), [&](const HttpResult&) {
        client.Cancel(held);
        client.Get(answering.Url("/next"), [&](const HttpResult& r) { followUp = r; });
        client.Get("file:///etc/hostname", [&](const HttpResult& r) { refusedFollowUp = r; });
    });

    // Both new requests need further polling, the refused one included, before their results
    // arrive.
    ASSERT_TRUE(PollUntil(client, [&] { return followUp && refusedFollowUp; }));
    EXPECT_TRUE(followUp->ok) << followUp->error;
    EXPECT_FALSE(refusedFollowUp->ok);
    PollFor(client, 400ms);  // past the held request's time-out
    EXPECT_FALSE(heldCalled);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(answering.RequestLines().back(), "GET /next HTTP/1.1");
}

TEST(HttpClientTest, DestroyingTheClientDropsEveryRequestSilently) {
    LoopbackHttpServer silent(LoopbackHttpServer::NeverAnswer());
    // Counts the copies of the callback: each one holds a share of the token, so a count above 1
    // after the block means that some copy is still alive.
    auto token = std::make_shared<int>(0);
    bool called = false;
    {
        HttpClient client;
        auto done = [&called, token](const HttpResult&) { called = true; };
        client.Get(silent.Url(), done, 100);
        ASSERT_TRUE(PollUntil(client, [&] { return silent.RequestLines().size() == 1; }));
        client.Get("file:///etc/hostname", done);
        // One request is held open by the server and the other is refused but not yet delivered,
        // as no Poll has run since. Destroying the client must drop both kinds without calling
        // back.
        EXPECT_EQ(client.Pending(), 2u);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(token.use_count(), 1) << "a dropped callback was kept alive";
}

}  // namespace
