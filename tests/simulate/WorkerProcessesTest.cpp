/*
 * Runs small jobs through RunInWorkerProcesses and checks the outputs, the progress calls and the
 * error text. Jobs are numbered from 0, and the two counts passed are the jobs and the workers.
 * Job lambdas run in another process, so what they learn can come back only in the returned
 * string.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/simulate/WorkerProcesses.h"

namespace {

TEST(WorkerProcessesTest, OutputsComeBackInJobOrderFromAProcessEach) {
    constexpr int kJobs = 6;
    std::vector<int> progress;
    const WorkerRun run = RunInWorkerProcesses(
        kJobs, 3,
        [](int job) {
            // Later jobs finish first.
            usleep(static_cast<useconds_t>((kJobs - job) * 20000));
            // Job 0 sleeps 120 ms and job 5 only 20 ms, so order of completion differs from job
            // order. The process id travels in the output for the checks below.
            return std::to_string(job) + ":" + std::to_string(getpid());
        },
        [&](int done) { progress.push_back(done); });
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.outputs.size(), static_cast<std::size_t>(kJobs));
    std::set<std::string> processes;
    for (int job = 0; job < kJobs; ++job) {
        const std::string& output = run.outputs[job];
        ASSERT_EQ(output.substr(0, output.find(':')), std::to_string(job));
        processes.insert(output.substr(output.find(':') + 1));
    }
    // Six distinct ids with three workers show that a process is not reused for a second job.
    EXPECT_EQ(processes.size(), static_cast<std::size_t>(kJobs));
    EXPECT_EQ(processes.count(std::to_string(getpid())), 0u) << "never in the caller";
    // The callback fills a vector of this process, so it has to run in the caller, once per
    // finished job with the running count.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(WorkerProcessesTest, ALargeOutputArrivesWhole) {
    // 1 MiB is sixteen times what a Linux pipe holds by default, so output of this size cannot sit
    // in one pipe buffer until the worker exits.
    const std::string big(1 << 20, 'x');
    const WorkerRun run = RunInWorkerProcesses(
        2, 2, [&](int) { return big; }, [](int) {});
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.outputs[0], big);
    EXPECT_EQ(run.outputs[1], big);
}

TEST(WorkerProcessesTest, AFailingJobIsReportedByNumber) {
    struct Case {
        std::function<std::string(int)> job;
        std::string error;
    };
    const std::vector<Case> cases = {
        {[](int job) -> std::string {
             if (job == 2) throw std::runtime_error("no chips");
             return "fine";
         },
         "job 2 exited with code 3"},
        {[](int job) -> std::string {
             if (job == 1) std::raise(SIGKILL);
             return "fine";
         },
         "job 1 was killed by Killed"},
    };
    for (const Case& c : cases) {
        // In each case one of the four jobs fails, and with a single worker no other job runs
        // beside it, so the expected number is unambiguous.
        const WorkerRun run = RunInWorkerProcesses(4, 1, c.job, [](int) {});
        EXPECT_EQ(run.error, c.error);
    }
}

}  // namespace
