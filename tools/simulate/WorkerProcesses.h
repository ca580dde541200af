#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs jobs 0..count-1, each in a child process forked for it alone, at most `processes` at a
// time, for work on process-wide state that cannot share a process. A job's output is the
// text its function returned in the child; outputs come back in job order, whatever order the
// children finish in. `finished(done)` is called in the parent as each job ends.
//
// Call it from a single-threaded process. A job that throws, or a child that dies, makes the
// run stop starting jobs, wait for the running ones, and report the first failure in `error`.
struct WorkerRun {
    std::vector<std::string> outputs;
    std::string error;  // empty when every job succeeded
};

WorkerRun RunInWorkerProcesses(int count, int processes,
                               const std::function<std::string(int job)>& job,
                               const std::function<void(int done)>& finished);
