#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Runtime.h"

struct SDL_Thread;

namespace platform::media {

// A few worker threads for blocking work (reading files, decoding pictures) whose results go back
// to the loop thread.
//
// `run(work)` runs `work` on a worker; the function it returns is then posted to the runtime and
// runs on the loop thread, unless the queue is gone by then. The threads start with the first job.
// The threads are SDL threads, so that what SDL keeps per thread (its error text) is freed when
// they end. Destroying the queue (on the loop thread, before the runtime) drops the jobs not yet started,
// waits for the running ones, and drops every completion not yet delivered.
class WorkQueue {
public:
    using Completion = std::function<void()>;
    using Work = std::function<Completion()>;

    explicit WorkQueue(core::Runtime& runtime, int threads = 1);
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void run(Work work);

private:
    void workerLoop();

    core::Runtime& runtime_;
    int threadCount_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Work> jobs_;
    std::vector<SDL_Thread*> threads_;
    bool stopping_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::media
