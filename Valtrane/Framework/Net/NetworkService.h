#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Valtrane/Framework/Singleton/MonoSingleton.h"
#include "engine/core/StepRoutine.h"
#include "engine/net/HttpClient.h"

// The current date and time from the time service at DefaultConst::TimeUrl, or from the
// device's clock when the service cannot be reached; and readings of the device's clock.
// Full format: "yyyy:MM:dd  HH:mm:ss" (two spaces); short format "HH:mm:ss".
//
// The service answers a plain GET with a text whose characters 2 to 11 are the Unix time in
// seconds; what comes before and after them is ignored (milliseconds appended are cut off).
class NetworkService : public MonoSingleton<NetworkService> {
public:
    // Time-out of each exchange, connecting included.
    static inline int mRequestTimeoutMs = engine::HttpClient::DefaultTimeoutMs;

    // Starts the first exchange and returns at once.
    bool Initialize() override;
    // An exchange still running is dropped with the service.
    void UnInitialize() override {}
    void OnFrame() override { mHttp.Poll(); }

    // Starts one more exchange; exchanges run side by side and the last to end wins.
    void GetCurTime_Net();
    // One exchange. On an error (no connection, time-out, error status) CurTime becomes the
    // device's local time and one information line names it. A reply that is too short or
    // not digits where the time belongs leaves CurTime as it was, with one error line.
    engine::StepRoutine GetNetTime();

    // The last time obtained, in the full format: the service's instant as a reading in the
    // local zone with the offset the zone had on 1970-01-01 (so without today's daylight
    // saving). Nothing until the first exchange has ended.
    const std::optional<std::string>& CurTime() const { return mCurTime; }

    static std::string GetCurTime_Local();
    static std::string GetCurTime_UTC();
    static std::string GetLocalTime_All() { return GetCurTime_Local(); }
    static std::string GetLocalTime_Hour();
    // Seconds since 1970-01-01 00:00:00 UTC, rounded to the nearest, halves to even.
    static std::int64_t GetLocalTime();

    // The Unix seconds in a time-service reply: the ten digits at positions 2 to 11; none for
    // a shorter reply or one with anything but digits there. Any bytes are fine.
    static std::optional<std::int64_t> UnixSecondsIn(std::string_view body);

private:
    void TakeReply(const engine::HttpResult& reply);

    engine::HttpClient mHttp;
    std::optional<std::string> mCurTime;
};
