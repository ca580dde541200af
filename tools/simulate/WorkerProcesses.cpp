/*
 * Forks one child per job and gathers each child's text through a pipe. The parent alternates
 * between filling free slots with Start and blocking in Collect, which reads whatever has arrived
 * and reaps a child once its pipe reaches the end. The first error recorded in the shared run
 * stops further starts, but the loop goes on until the running children have ended.
 */
#include "tools/simulate/WorkerProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

// Exit code of a child whose job threw or whose output could not be written; the parent reports it
// as a failed job.
constexpr int kJobFailed = 3;

// The pool owns the read end and the child's pid until Finish closes the one and waits for the
// other.
struct Worker {
    int job;
    pid_t pid;
    int output;  // read end of the child's pipe
    std::string text;
};

// A pipe may take only part of the text at once, so this goes on from where the last write stopped
// and retries one interrupted by a signal.
void WriteAll(int fd, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(kJobFailed);
        written += static_cast<std::size_t>(n);
    }
}

// Runs in the forked child and must not return, or the child would carry on with the parent's
// scheduling loop.
[[noreturn]] void RunChild(int job, int output, const std::function<std::string(int)>& work) {
    int code = 0;
    try {
        WriteAll(output, work(job));
    } catch (const std::exception& failure) {
        std::cerr << "job " << job << ": " << failure.what() << std::endl;
        code = kJobFailed;
    }
    // No exit handlers or inherited stream buffers: they belong to the parent.
    _exit(code);
}

// Empty for exit code 0, which Finish reads as success.
std::string Ending(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? ""
                                        : "exited with code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("was killed by ") + strsignal(WTERMSIG(status));
    return "ended abnormally";
}

class WorkerPool {
public:
    // Only a reference to the job is kept, so the function must outlive the pool. One output slot
    // per job exists from the start, so children can finish in any order.
    WorkerPool(int count, const std::function<std::string(int)>& job) : job_(job) {
        run_.outputs.resize(static_cast<std::size_t>(count));
    }

    void Start(int jobIndex) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return Fail("no pipe: " + std::string(strerror(errno)));
        // Text still buffered in stdio would be copied into the child and could come out twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            close(ends[0]);
            close(ends[1]);
            return Fail("no fork: " + std::string(strerror(errno)));
        }
        if (pid == 0) {
            close(ends[0]);
            RunChild(jobIndex, ends[1], job_);
        }
        // The parent's copy of the write end has to go, or the pipe would never report its end.
        // Closing it before the next fork also keeps later children from inheriting it.
        close(ends[1]);
        running_.push_back({jobIndex, pid, ends[0], {}});
    }

    // Waits for output from the running children; the number of jobs that ended.
    int Collect() {
        std::vector<pollfd> waiting;
        // Entry i here belongs to running_[i]; the loop below depends on that pairing.
        for (const Worker& worker : running_) waiting.push_back({worker.output, POLLIN, 0});
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            Fail("poll failed: " + std::string(strerror(errno)));
        int ended = 0;
        // Going backwards, an erase moves only entries already visited, so the remaining indexes
        // still match. After an interrupted poll every revents is still 0 and nothing is read.
        for (std::size_t i = waiting.size(); i-- > 0;) {
            if (waiting[i].revents == 0 || !ReadFrom(running_[i])) continue;
            Finish(running_[i]);
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            ++ended;
        }
        return ended;
    }

    bool Running() const { return !running_.empty(); }
    std::size_t RunningCount() const { return running_.size(); }
    bool Failed() const { return !run_.error.empty(); }
    WorkerRun Result() { return std::move(run_); }

private:
    // Reads what is there; true at the end of the child's output.
    static bool ReadFrom(Worker& worker) {
        char buffer[4096];
        const ssize_t n = read(worker.output, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return false;
        if (n > 0) worker.text.append(buffer, static_cast<std::size_t>(n));
        // Zero means the child closed its end; a read error is also treated as the end of the
        // output.
        return n <= 0;
    }

    void Finish(Worker& worker) {
        close(worker.output);
        int status = 0;
        // Collects the exit status, so that the ended child does not stay behind as a zombie.
        while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const std::string ending = Ending(status);
        if (!ending.empty()) Fail("job " + std::to_string(worker.job) + " " + ending);
        // The text is stored even when the job failed, so an output may be partial whenever error
        // is set.
        run_.outputs[static_cast<std::size_t>(worker.job)] = std::move(worker.text);
    }

    void Fail(const std::string& error) {
        // Later failures are dropped, so the message names the first one noticed.
        if (run_.error.empty()) run_.error = error;
    }

    const std::function<std::string(int)>& job_;
    std::vector<Worker> running_;
    WorkerRun run_;
};

}  // namespace

WorkerRun RunInWorkerProcesses(int count, int processes,
                               const std::function<std::string(int job)>& job,
                               const std::function<void(int done)>& finished) {
    WorkerPool pool(count, job);
    int next = 0;
    int done = 0;
    while (true) {
        // A process count of zero or less is taken as one, since otherwise nothing would start and
        // the loop would end with no job run.
        while (!pool.Failed() && next < count &&
               static_cast<int>(pool.RunningCount()) < std::max(processes, 1))
            pool.Start(next++);
        if (!pool.Running()) break;
        // Jobs that end together are still reported one by one: after 3 done, two more give
        // finished(4) and finished(5). Failed jobs count too.
        for (int ended = pool.Collect(); ended > 0; --ended) finished(++done);
    }
    return pool.Result();
}
