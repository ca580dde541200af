/*
 * Fetches the time over HTTP and turns the reply into text, beside plain readings of the device
 * clock. Initialize starts a routine that sends the request and waits until the callback has
 * filled a shared slot, while OnFrame polls the client. TakeReply then sets mCurTime from the
 * reply, or from the device clock when the exchange failed.
 */
#include "Valtrane/Framework/Net/NetworkService.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Tool/DateTimeText.h"
#include "Valtrane/Framework/Tool/DeviceClock.h"
#include "engine/platform/Log.h"

namespace {

constexpr std::size_t kTimeAt = 2;
constexpr std::size_t kTimeDigits = 10;

// The start of a reply, fit for a log line whatever its bytes.
std::string Printable(std::string_view body) {
    constexpr std::size_t kShown = 40;
    std::string text;
    // Read as unsigned so that bytes from 0x80 up are escaped as two hex digits; a negative char
    // would be widened and print more.
    for (unsigned char c : body.substr(0, kShown)) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        }
    }
    if (body.size() > kShown) text += "...";
    return text;
}

}  // namespace

bool NetworkService::Initialize() {
    GetCurTime_Net();
    // True without waiting for the reply, so a dead connection does not keep the service from
    // being registered.
    return true;
}

void NetworkService::GetCurTime_Net() {
    StartRoutine(GetNetTime());
}

engine::StepRoutine NetworkService::GetNetTime() {
    // Shared with the callback: the client may outlive this routine by a frame or not at all.
    auto reply = std::make_shared<std::optional<engine::HttpResult>>();
    mHttp.Get(
        DefaultConst::TimeUrl, [reply](const engine::HttpResult& result) { *reply = result; },
        mRequestTimeoutMs);
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's lambda
    // captures twice.
    engine::WaitUntil replied{[reply] { return reply->has_value(); }};
    co_await std::move(replied);
    // The wait ends only when the optional is filled, so it can be read here through the shared
    // pointer.
    TakeReply(**reply);
}

void NetworkService::TakeReply(const engine::HttpResult& reply) {
    if (!reply.ok) {
        mCurTime = GetLocalTime_All();
        engine::Log::Info("获取网络时间失败，当前本地时间为: " + *mCurTime);
        return;
    }
    const std::optional<std::int64_t> seconds = UnixSecondsIn(reply.body);
    if (!seconds) {
        engine::Log::Error("NetworkService: the time reply holds no Unix time: \"" +
                           Printable(reply.body) + "\"");
        return;
    }
    const DateTime epochInZone = DateTime{} + DeviceClock::LocalOffsetAt(0);
    mCurTime = DateTimeText::Full(epochInZone + std::chrono::seconds(*seconds));
}

std::optional<std::int64_t> NetworkService::UnixSecondsIn(std::string_view body) {
    // Checked first, since substr throws when its start lies past the end, and a short tail would
    // pass with fewer digits. The body "t=1700000000123" has 15 characters and yields 1700000000.
    if (body.size() < kTimeAt + kTimeDigits) return std::nullopt;
    std::int64_t seconds = 0;
    for (char c : body.substr(kTimeAt, kTimeDigits)) {
        if (c < '0' || c > '9') return std::nullopt;
        seconds = seconds * 10 + (c - '0');
    }
    return seconds;
}

std::string NetworkService::GetCurTime_Local() {
    return DateTimeText::Full(DeviceClock::NowLocal());
}

std::string NetworkService::GetCurTime_UTC() {
    return DateTimeText::Full(DeviceClock::NowUtc());
}

std::string NetworkService::GetLocalTime_Hour() {
    return DateTimeText::TimeOfDay(DeviceClock::NowLocal());
}

std::int64_t NetworkService::GetLocalTime() {
    return DeviceClock::SecondsSinceEpoch(std::chrono::system_clock::now());
}
