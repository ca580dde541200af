#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::KeyValueStore;

std::string KeyOf(std::int32_t value) {
    return "value " + std::to_string(value);
}

// In a child process: opens the store and sets ever larger values from `first` on, each under
// its own key and in "last", telling the pipe each value once both Sets have returned. Runs
// until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& path, std::int32_t first, int reportTo) {
    auto store = KeyValueStore::Open(path);
    for (std::int32_t value = first;; ++value) {
        store->SetInt(KeyOf(value), value);
        store->SetInt("last", value);
        if (write(reportTo, &value, sizeof value) != sizeof value) _exit(1);
    }
}

// What the writer said it had committed, in order: up to `most` values, or all until it is gone.
std::vector<std::int32_t> ReadReports(int from, std::size_t most = SIZE_MAX) {
    std::vector<std::int32_t> reported;
    std::int32_t value = 0;
    while (reported.size() < most && read(from, &value, sizeof value) == sizeof value)
        reported.push_back(value);
    return reported;
}

// Starts a writer and kills it with SIGKILL `alive` later, counted from its start or, when
// `afterFirstReport`, from its first report; gives the values it reported.
std::vector<std::int32_t> WriteAndKill(const std::string& path, std::int32_t first,
                                       std::chrono::microseconds alive, bool afterFirstReport) {
    int channel[2];
    if (pipe(channel) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        WriteUntilKilled(path, first, channel[1]);
    }
    close(channel[1]);
    std::vector<std::int32_t> reported;
    if (afterFirstReport) reported = ReadReports(channel[0], 1);
    std::this_thread::sleep_for(alive);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    for (std::int32_t value : ReadReports(channel[0])) reported.push_back(value);
    close(channel[0]);
    return reported;
}

// A kill can land anywhere: in Open (even rounds count from the start), in the middle of a
// commit, between a Set and its report (odd rounds count from the first report). Whatever was
// reported is in the file, and the file opens as a healthy store every time.
TEST(KeyValueStoreKillTest, EveryReportedSetSurvivesKillsAtRandomMoments) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("state.db");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> aliveMicroseconds(200, 8000);
    std::int32_t next = 1;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<std::int32_t> reported = WriteAndKill(
            path, next, std::chrono::microseconds(aliveMicroseconds(random)), round % 2 == 1);
        engine::LogCapture log;
        auto store = KeyValueStore::Open(path);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
        for (std::int32_t value : reported) {
            ASSERT_EQ(store->GetInt(KeyOf(value), -1), value) << "reported but lost";
        }
        if (!reported.empty()) {
            // The kill may fall after a commit and before its report, never before the commit.
            EXPECT_GE(store->GetInt("last"), reported.back());
            EXPECT_LE(store->GetInt("last"), reported.back() + 1);
        }
        next = store->GetInt("last", next - 1) + 1;
    }
    EXPECT_GT(next, 10) << "the writers that were waited for committed";
}

}  // namespace
