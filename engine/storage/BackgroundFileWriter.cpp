/*
 * Writes files on one worker thread and reports each result back on the main loop.
 * WriteAtomicAsync queues a Job and awaits it; the worker writes the jobs in queue order and posts
 * Settle to the job's scheduler, which completes the awaiting task. The mutex guards the queue and
 * the flags, while `settled` and the unsettled list belong to the main loop and need no lock. When
 * the loop ends, OnMainLoopEnding waits for the worker and deals with the jobs whose Settle has
 * not run.
 */
#include "engine/storage/BackgroundFileWriter.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Engine {

namespace {

/// One write, shared by the worker (which sets `error`) and the main loop (everything else).
struct Job {
    std::filesystem::path path;
    std::string text;
    Scheduler* loop = nullptr;
    std::exception_ptr error;
    CompletionSource<void> done;
    bool settled = false;
};

// Needs `job.error` to be set, since rethrowing a null exception pointer is undefined.
void LogFailure(const Job& job) {
    try {
        std::rethrow_exception(job.error);
    } catch (const std::exception& e) {
        Debug::LogErrorAlways(std::string("Background write failed: ") + e.what());
    } catch (...) {
        Debug::LogErrorAlways("Background write of '" + job.path.string() + "' failed");
    }
}

/// Main loop only.
void Settle(const std::shared_ptr<Job>& job) {
    // OnMainLoopEnding may have dealt with this job already; its failure is then not logged twice.
    if (job->settled) {
        return;
    }
    job->settled = true;
    if (job->error) {
        LogFailure(*job);
        job->done.TrySetException(job->error);
    } else {
        job->done.TrySetResult();
    }
}

class Worker {
public:
    // The worker leaves its loop only once the queue is empty, so jobs still queued are written
    // before the join returns.
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    // The thread starts with the first job, so a program that writes nothing never has one.
    void Enqueue(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(_mutex);
            if (!_thread.joinable()) {
                _thread = std::thread([this] { Run(); });
            }
            _queue.push_back(job);
        }
        _unsettled.push_back(std::move(job));
        _wake.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        // An empty queue is not enough: the last job is taken off before it is written, and
        // `_busy` covers that time.
        _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
    }

    /// Main loop only: the jobs whose completion has not run yet, forgetting the settled ones.
    std::vector<std::shared_ptr<Job>> TakeUnsettled() {
        std::vector<std::shared_ptr<Job>> pending;
        for (auto& job : _unsettled) {
            if (!job->settled) {
                pending.push_back(job);
            }
        }
        _unsettled.clear();
        return pending;
    }

    // Called before each new job, so the list does not grow with every write ever made.
    void ForgetSettled() {
        std::erase_if(_unsettled, [](const std::shared_ptr<Job>& job) { return job->settled; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) {
                return; // stopping, and nothing left to write
            }
            std::shared_ptr<Job> job = std::move(_queue.front());
            _queue.pop_front();
            _busy = true;
            // Unlocked during the write, so Enqueue does not hold up the main loop for the length
            // of a disk write.
            lock.unlock();
            try {
                Files::WriteAtomic(job->path, job->text);
            } catch (...) {
                // An exception leaving the thread function would end the program, so it travels to
                // the main loop in the job.
                job->error = std::current_exception();
            }
            // Posted before `_busy` is cleared: once WaitUntilIdle returns with no new jobs
            // queued, the worker has finished using the scheduler.
            job->loop->Post([job] { Settle(job); });
            lock.lock();
            _busy = false;
            if (_queue.empty()) {
                _idle.notify_all();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::shared_ptr<Job>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
    std::vector<std::shared_ptr<Job>> _unsettled; // main loop only
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

} // namespace

Task<void> BackgroundFileWriter::WriteAtomicAsync(std::filesystem::path path, std::string text) {
    if (!Scheduler::Exists()) {
        auto error =
            std::logic_error("Background write of '" + path.string() + "' needs a running main loop");
        Debug::LogError(error.what());
        throw error;
    }
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->text = std::move(text);
    job->loop = &Scheduler::Current();
    TheWorker().ForgetSettled();
    TheWorker().Enqueue(job);
    co_await job->done;
}

void BackgroundFileWriter::WaitUntilIdle() {
    TheWorker().WaitUntilIdle();
}

// Waiting comes first, so that each `error` is final when read here. Marking a job settled turns a
// late Settle into a no-op; the awaiting task is not completed, so a failure is at least logged.
void BackgroundFileWriter::OnMainLoopEnding() {
    Worker& worker = TheWorker();
    worker.WaitUntilIdle();
    for (auto& job : worker.TakeUnsettled()) {
        job->settled = true;
        if (job->error) {
            LogFailure(*job);
        }
    }
}

} // namespace Engine
