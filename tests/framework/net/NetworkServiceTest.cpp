/*
 * Checks how NetworkService turns an HTTP time reply into a date text, and what it reports when
 * the reply is malformed or the exchange fails. Loopback servers give scripted answers; a test
 * points DefaultConst::TimeUrl at one, recreates the service and runs engine frames until a result
 * or a log line appears. The outcomes differ in CurTime and the log: a time with no line, an error
 * line with no time, or the device time with an information line. The time zone is process-wide
 * and has to be set before the service is created. The closing tests need no server and check
 * formatting and rounding of the device clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Net/NetworkService.h"
#include "Valtrane/Framework/Tool/DateTimeText.h"
#include "Valtrane/Framework/Tool/DeviceClock.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::LogLevel;
using testing_support::LoopbackHttpServer;
using namespace std::chrono_literals;

// Serves both to build the server addresses and to check the request line, so the query part must
// arrive unchanged.
const std::string kPath = "/cgi-bin/gts/time5a.pr?a=1";
// The time text follows this prefix directly, so the trailing space is part of the expected
// message.
const std::string kFallbackLine = "获取网络时间失败，当前本地时间为: ";
const std::string kBadReplyLine = "NetworkService: the time reply holds no Unix time";
// 1700000000 s after 1970 is 2023-11-14 22:13:20 UTC.
const std::string kUnixTimeAtEightEast = "2023:11:15  06:13:20";

// Overwrites a TZ that is already set, and tzset makes the C library read the new value. The
// setting belongs to the process and outlasts the test that made it.
void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

class NetworkServiceTest : public testing_support::EngineTest {
protected:
    // POSIX zone strings count westwards, so "UTC-8" means eight hours ahead of UTC.
    void SetUp() override { UseZone("UTC-8"); }

    // A new service, whose first exchange goes to url.
    static NetworkService& FreshServiceAt(const std::string& url) {
        // The order matters: the service starts its first exchange when it is created, so the
        // address has to be in place by then. The returned reference must not be used after the
        // next call, which destroys this instance.
        NetworkService::DestroyInstance();
        DefaultConst::TimeUrl = url;
        return *NetworkService::GetInstance();
    }
    static NetworkService& FreshServiceAt(const LoopbackHttpServer& server) {
        return FreshServiceAt(server.Url(kPath));
    }
    // Runs frames until done holds; false after 10 s of wall time.
    static bool FramesUntil(const std::function<bool()>& done) {
        // The steady clock keeps the limit independent of changes to the system time. The
        // condition is tested before the first frame, so one that already holds returns without
        // running any. The short sleep gives the network time to move between frames.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            testing_support::RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Matches by prefix because the rest of a line can vary, as the time does. Lines from an
    // earlier round count too, so a loop has to clear the log first.
    bool FramesUntilLogged(LogLevel level, const std::string& prefix) {
        return FramesUntil([&] { return log.CountStartingWith(level, prefix) > 0; });
    }

    engine::LogCapture log;
};

TEST_F(NetworkServiceTest, ReplyGivesTheFirstTenDigitsAfterTwoCharactersAsLocalTime) {
    struct Case {
        LoopbackHttpServer::Reply reply;
        std::string expected;
        const char* what;
    };
    // In "xx1700000000123" two characters are skipped, the ten digits 1700000000 are read and
    // "123" is dropped. Ten zeros are a valid time and show the bare offset, 08:00:00. Ten nines
    // exceed 32 bits, so the seconds need a wider type.
    const Case cases[] = {
        {LoopbackHttpServer::Respond(200, "xx1700000000123"), kUnixTimeAtEightEast,
         "milliseconds are cut off"},
        {LoopbackHttpServer::Respond(200, "a=1700000000"), kUnixTimeAtEightEast,
         "exactly twelve characters"},
        {LoopbackHttpServer::BodyThenClose("  1700000000999\r\n"), kUnixTimeAtEightEast,
         "body ends at close"},
        {LoopbackHttpServer::Respond(200, "..0000000000"), "1970:01:01  08:00:00", "the epoch"},
        {LoopbackHttpServer::Respond(200, "..9999999999"), "2286:11:21  01:46:39", "the largest"},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(c.reply);
        NetworkService& service = FreshServiceAt(server);
        ASSERT_TRUE(FramesUntil([&] { return service.CurTime().has_value(); })) << c.what;
        EXPECT_EQ(service.CurTime(), c.expected) << c.what;
        EXPECT_EQ(server.RequestLines().front(), "GET " + kPath + " HTTP/1.1");
    }
    // The capture spans the whole loop, so this covers every case above.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NetworkServiceTest, ReplyWithoutTenDigitsIsAnErrorLineAndKeepsTheTime) {
    // The bodies fail in different ways: nothing at all, too few digits, letters, nine digits and
    // then an x, and a minus sign that a lenient number parser would accept. In " 1700000000" the
    // two skipped characters include the 1, which leaves nine digits. The last body gives its
    // length because a C string would end at the first zero byte.
    const std::string bodies[] = {
        "",
        "ab17000",
        "abcdefghijklmnop",
        "ab170000000x123",
        "ab-700000000",
        " 1700000000",
        std::string("\0\xff\x80\x01\xfe\0\0\0\0\0\0\0\0", 13),
    };
    for (const std::string& body : bodies) {
        LoopbackHttpServer server(LoopbackHttpServer::Respond(200, body));
        log.Clear();
        NetworkService& service = FreshServiceAt(server);
        ASSERT_TRUE(FramesUntilLogged(LogLevel::Error, kBadReplyLine)) << body;
        EXPECT_EQ(service.CurTime(), std::nullopt) << body;
        // Exactly one line means that a malformed reply does not also trigger the device time
        // fallback.
        EXPECT_EQ(log.Lines().size(), 1u) << body;
    }
}

TEST_F(NetworkServiceTest, UnreachableServiceGivesTheDeviceTimeAndOneInformationLine) {
    // Bounds the wait for the silent server, and must be set before the service sends its request.
    NetworkService::mRequestTimeoutMs = 300;
    LoopbackHttpServer closing(LoopbackHttpServer::CloseAtOnce());
    LoopbackHttpServer silent(LoopbackHttpServer::NeverAnswer());
    LoopbackHttpServer failing(LoopbackHttpServer::Respond(500, "xx1700000000"));
    // Covers a refused connection, a connection closed without a reply, a time-out and an error
    // status. The body sent with status 500 would parse as a time, so the status has to be checked
    // before the body.
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + kPath,
        closing.Url(kPath),
        silent.Url(kPath),
        failing.Url(kPath),
    };
    for (const std::string& url : urls) {
        log.Clear();
        // The service's text has whole seconds only. A start at 12.7 s could be shown as 12, which
        // would count as earlier than the start if this were not rounded down.
        const DateTime before = std::chrono::floor<std::chrono::seconds>(DeviceClock::NowLocal());
        NetworkService& service = FreshServiceAt(url);
        ASSERT_TRUE(FramesUntilLogged(LogLevel::Info, kFallbackLine)) << url;
        const DateTime after = DeviceClock::NowLocal();

        ASSERT_TRUE(service.CurTime()) << url;
        EXPECT_EQ(log.Messages(LogLevel::Info), std::vector{kFallbackLine + *service.CurTime()});
        const auto shown = DateTimeText::Parse(*service.CurTime());
        ASSERT_TRUE(shown) << *service.CurTime();
        EXPECT_TRUE(before <= *shown && *shown <= after) << *service.CurTime();
    }
}

TEST_F(NetworkServiceTest, NothingIsKnownBeforeTheFirstExchangeEnds) {
    LoopbackHttpServer server(LoopbackHttpServer::NeverAnswer());
    NetworkService& service = FreshServiceAt(server);
    EXPECT_EQ(service.CurTime(), std::nullopt);
    // Waits until the request has reached the server, so that the following frames run while the
    // exchange is under way and not before it has begun.
    FramesUntil([&] { return !server.RequestLines().empty(); });
    testing_support::RunFrames(5);
    EXPECT_EQ(service.CurTime(), std::nullopt);
}

TEST_F(NetworkServiceTest, TheExchangeThatEndsLastWins) {
    // Must leave the answering server time to finish first, yet stay well below the ten seconds
    // that FramesUntil allows.
    NetworkService::mRequestTimeoutMs = 1500;
    LoopbackHttpServer silent(LoopbackHttpServer::NeverAnswer());
    LoopbackHttpServer answering(LoopbackHttpServer::Respond(200, "xx1700000000"));
    NetworkService& service = FreshServiceAt(silent);
    DefaultConst::TimeUrl = answering.Url(kPath);
    // Starts a second exchange on the same service while the first still waits at the silent
    // server. The address is read when an exchange starts, so changing it does not redirect the
    // pending one.
    service.GetCurTime_Net();
    ASSERT_TRUE(FramesUntil([&] { return service.CurTime().has_value(); }));
    EXPECT_EQ(service.CurTime(), kUnixTimeAtEightEast);
    ASSERT_TRUE(FramesUntilLogged(LogLevel::Info, kFallbackLine));
    // The late failure overwrites the good network time with the device time: the order of ending
    // decides, not the order of starting.
    EXPECT_NE(service.CurTime(), kUnixTimeAtEightEast) << "the time-out came later";
}

TEST_F(NetworkServiceTest, ServiceTimeUsesTheOffsetTheZoneHadIn1970) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/London"))
        GTEST_SKIP() << "no time zone data";
    // London kept summer time all year round from 1968 to 1971.
    UseZone("Europe/London");
    LoopbackHttpServer server(LoopbackHttpServer::Respond(200, "xx1700000000"));
    NetworkService& service = FreshServiceAt(server);
    ASSERT_TRUE(FramesUntil([&] { return service.CurTime().has_value(); }));
    // The instant is 22:13:20 UTC, and the offset of one hour that held in 1970 gives 23:13:20. An
    // ordinary local time conversion would use the offset of November 2023, which is zero, and
    // fail here.
    EXPECT_EQ(service.CurTime(), "2023:11:14  23:13:20") << "not today's 22:13:20";
}

TEST(DeviceClockReadingTest, FormatsAndZonesOfTheDeviceClock) {
    // This test does not use the fixture, so it has to set the zone itself.
    UseZone("UTC-8");
    const std::string local = NetworkService::GetCurTime_Local();
    const std::string utc = NetworkService::GetCurTime_UTC();
    // The colons in the date and the two spaces before the time are part of the format.
    const std::regex full(R"(\d{4}:\d{2}:\d{2}  \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(local, full)) << local;
    EXPECT_TRUE(std::regex_match(utc, full)) << utc;
    EXPECT_TRUE(
        std::regex_match(NetworkService::GetLocalTime_Hour(), std::regex(R"(\d{2}:\d{2}:\d{2})")));
    // The two clocks are read one after the other and shown in whole seconds, so their difference
    // can miss eight hours slightly. Two seconds are allowed either way.
    const auto ahead = *DateTimeText::Parse(local) - *DateTimeText::Parse(utc);
    EXPECT_GE(ahead, 8h - 2s);
    EXPECT_LE(ahead, 8h + 2s);
}

TEST(DeviceClockReadingTest, SecondsSinceEpochRoundHalvesToEven) {
    using std::chrono::milliseconds;
    struct Case {
        milliseconds since;
        std::int64_t seconds;
    };
    // A tie goes to the even neighbour: 1500 ms and 2500 ms both give 2, and -1500 ms gives -2.
    // Adding a half and rounding down would turn 2500 ms into 3. The values 2499 and 2501 show
    // that only the exact tie is special.
    for (const Case& c : {Case{1500ms, 2}, Case{2500ms, 2}, Case{3500ms, 4}, Case{2499ms, 2},
                          Case{2501ms, 3}, Case{-500ms, 0}, Case{-1500ms, -2}}) {
        const std::chrono::system_clock::time_point at{c.since};
        EXPECT_EQ(DeviceClock::SecondsSinceEpoch(at), c.seconds) << c.since.count() << " ms";
    }
    const auto now = std::chrono::system_clock::now();
    const std::int64_t reading = NetworkService::GetLocalTime();
    EXPECT_NEAR(static_cast<double>(reading),
                static_cast<double>(std::chrono::system_clock::to_time_t(now)), 2.0);
}

}  // namespace
