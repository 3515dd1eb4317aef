/*
 * Runs jobs on SDL threads and posts what they return to the runtime's loop. The mutex guards the
 * job list, the stop flag and the thread list while run and the workers use them; the jobs
 * themselves run unlocked.
 */
#include "platform/media/WorkQueue.h"

#include <SDL_thread.h>

#include <algorithm>

namespace platform::media {

// A count of zero or less still gives one worker, without which jobs would never run.
WorkQueue::WorkQueue(core::Runtime& runtime, int threads) : runtime_(runtime), threadCount_(std::max(1, threads)) {}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    cv_.notify_all();
    // The workers use this object's members, so they must end before those are destroyed.
    for (auto* t : threads_) SDL_WaitThread(t, nullptr);
    alive_.reset();  // completions already posted see this and do nothing
}

void WorkQueue::run(Work work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(work));
        if (static_cast<int>(threads_.size()) < threadCount_) {
            auto entry = [](void* self) {
                static_cast<WorkQueue*>(self)->workerLoop();
                return 0;
            };
            // If no thread can be made, the job stays queued and the next `run` tries again.
            if (SDL_Thread* t = SDL_CreateThread(entry, "zelvo-media", this)) threads_.push_back(t);
        }
    }
    cv_.notify_one();
}

void WorkQueue::workerLoop() {
    std::weak_ptr<int> alive = alive_;
    for (;;) {
        Work job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            cv_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Completion done;
        try {
            done = job();
        } catch (...) {
            // A job must report its own failures; one that throws delivers nothing.
            continue;
        }
        if (!done) continue;
        // Captures the weak token rather than the queue, which may be gone when the loop gets
        // here.
        runtime_.post([alive, done = std::move(done)] {
            if (alive.lock()) done();
        });
    }
}

}  // namespace platform::media
