/*
 * Drives a single-threaded loop over posted tasks, one-shot timers, frames and pollers, on either
 * the steady clock or a clock that advance() moves by hand. Both advance() and waitFor() pick what
 * is due from nextTimerDue() and nextFrameDue(), fire one item, then run the posted tasks before
 * choosing again. Tasks, timers, frame listeners and pollers go through guard(), so an exception
 * ends up in report() rather than in the loop. postMutex_ covers only the posted queue; timers,
 * frames and listener lists have no lock and belong to the loop's thread.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace platform::core {

namespace {
Runtime* gCurrent = nullptr;

double realWallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Runtime::Runtime(ClockKind kind) : kind_(kind), realStart_(std::chrono::steady_clock::now()) {
    virtualWallBase_ = std::floor(realWallSeconds());
    previous_ = gCurrent;
    gCurrent = this;
}

Runtime::~Runtime() {
    // The life token must expire before the members are destroyed: a pending timer's function may
    // own a TimeoutHandle, whose destructor would otherwise call clearTimeout() on a runtime that
    // is half torn down.
    life_.reset();
    if (gCurrent == this) gCurrent = previous_;
}

Runtime* Runtime::current() { return gCurrent; }

Runtime& Runtime::get() {
    if (!gCurrent) throw std::logic_error("no runtime: create a platform::core::Runtime first");
    return *gCurrent;
}

std::int64_t Runtime::nowMs() const {
    if (kind_ == ClockKind::Virtual) return virtualNow_;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - realStart_).count();
}

double Runtime::wallSeconds() const {
    if (kind_ == ClockKind::Virtual) return virtualWallBase_ + static_cast<double>(virtualNow_) / 1000.0;
    return realWallSeconds();
}

void Runtime::setWallSeconds(double secondsSince1970) {
    if (kind_ != ClockKind::Virtual) throw std::logic_error("setWallSeconds needs the virtual clock");
    // The base is what the wall clock would have read at virtual time 0: setting 100 s at virtual
    // 5000 ms stores 95, and 2000 ms later wallSeconds() gives 95 + 7 = 102.
    virtualWallBase_ = secondsSince1970 - static_cast<double>(virtualNow_) / 1000.0;
}

// ---------------------------------------------------------------- posted tasks

void Runtime::post(Task task) {
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.push_back(std::move(task));
    }
    postCv_.notify_one();
}

std::size_t Runtime::runPosted() {
    // The loop asks many times a frame: an empty queue is left alone, as even an empty deque
    // allocates.
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        if (posted_.empty()) return 0;
    }
    std::deque<Task> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Swapping the queue out lets the tasks run without the lock, so a task may call post()
        // itself; what it adds waits for the next runPosted().
        batch.swap(posted_);
    }
    for (auto& task : batch) guard(task, "posted task");
    return batch.size();
}

// ---------------------------------------------------------------- timers

TimerId Runtime::setTimeout(std::int64_t delayMs, Task fn) {
    TimerId id = nextTimerId_++;
    // The sequence number keeps keys unique and runs timers with equal due times in the order they
    // were set: at 100 ms, two first timers with a delay of 50 get (150, 0) and (150, 1). A
    // negative delay counts as 0.
    TimerKey key{nowMs() + std::max<std::int64_t>(0, delayMs), timerSeq_++};
    timers_.emplace(key, TimerEntry{id, std::move(fn)});
    timerIndex_.emplace(id, key);
    return id;
}

bool Runtime::clearTimeout(TimerId id) {
    auto it = timerIndex_.find(id);
    if (it == timerIndex_.end()) return false;
    timers_.erase(it->second);
    timerIndex_.erase(it);
    return true;
}

bool Runtime::isPending(TimerId id) const { return timerIndex_.count(id) != 0; }

bool Runtime::hasTimerDueBy(std::int64_t t) const { return !timers_.empty() && timers_.begin()->first.first <= t; }

std::int64_t Runtime::nextTimerDue() const {
    return timers_.empty() ? INT64_MAX : timers_.begin()->first.first;
}

void Runtime::fireNextTimer() {
    auto it = timers_.begin();
    // Both map entries are gone before the function runs, so inside it isPending() on its own id
    // is false and it may set or clear timers freely. Needs at least one timer, since begin() is
    // dereferenced.
    Task fn = std::move(it->second.fn);
    timerIndex_.erase(it->second.id);
    timers_.erase(it);
    guard(fn, "timer");
}

// ---------------------------------------------------------------- frames

void Runtime::frameRate(double fps) {
    if (!(fps > 0)) throw std::invalid_argument("frame rate must be positive");
    frameRate_ = fps;
    restartFrames();
}

void Runtime::framesRunning(bool running) {
    if (running == framesRunning_) return;
    framesRunning_ = running;
    if (running) restartFrames();
}

void Runtime::restartFrames() {
    frameBase_ = nowMs();
    framesSinceBase_ = 0;
    lastFrameAt_ = frameBase_;
}

std::int64_t Runtime::nextFrameDue() const {
    if (!framesRunning_) return INT64_MAX;
    // Counting from a fixed base avoids accumulated rounding: at 48 fps frames fall due at 20, 41
    // and 62 ms and the 48th at exactly 1000, whereas adding 20 ms each time would reach only 960.
    return frameBase_ + static_cast<std::int64_t>(std::floor(static_cast<double>(framesSinceBase_ + 1) * 1000.0 / frameRate_));
}

ListenerId Runtime::addFrameListener(FrameListener listener) {
    ListenerId id = nextListenerId_++;
    frameListeners_.emplace_back(id, std::make_shared<FrameListener>(std::move(listener)));
    return id;
}

bool Runtime::removeFrameListener(ListenerId id) {
    auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(), [&](auto& p) { return p.first == id; });
    if (it == frameListeners_.end()) return false;
    frameListeners_.erase(it);
    return true;
}

void Runtime::fireFrame() {
    std::int64_t now = nowMs();
    ++framesSinceBase_;
    ++frameCount_;
    double passed = static_cast<double>(now - lastFrameAt_);
    lastFrameAt_ = now;
    // Snapshot: a listener removed during the frame is skipped, one added waits for the next.
    // Its storage is kept from frame to frame (taken out while the listeners run, in case one of
    // them runs a nested frame).
    auto snapshot = std::move(frameSnapshot_);
    snapshot.assign(frameListeners_.begin(), frameListeners_.end());
    for (auto& entry : snapshot) {
        const auto& id = entry.first;
        const auto& fn = entry.second;
        bool stillThere = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                                      [&](auto& p) { return p.first == id; });
        if (!stillThere) continue;
        guard([&] { (*fn)(passed); }, "frame");
    }
    // Clearing drops the references to removed listeners now rather than at the next frame, while
    // the vector keeps its capacity.
    snapshot.clear();
    frameSnapshot_ = std::move(snapshot);
}

ListenerId Runtime::addPoller(Task poller) {
    ListenerId id = nextListenerId_++;
    pollers_.emplace_back(id, std::make_shared<Task>(std::move(poller)));
    return id;
}

bool Runtime::removePoller(ListenerId id) {
    auto it = std::find_if(pollers_.begin(), pollers_.end(), [&](auto& p) { return p.first == id; });
    if (it == pollers_.end()) return false;
    pollers_.erase(it);
    return true;
}

// ---------------------------------------------------------------- virtual clock

void Runtime::advance(std::int64_t ms) {
    if (kind_ != ClockKind::Virtual) throw std::logic_error("advance needs the virtual clock");
    const std::int64_t target = virtualNow_ + std::max<std::int64_t>(0, ms);
    runPosted();
    for (;;) {
        std::int64_t timerDue = nextTimerDue();
        std::int64_t frameDue = nextFrameDue();
        // With 48 fps and one timer due at 41, advance(50) from 0 fires the frame at 20, the timer
        // at 41, the frame at 41, and stops since the next frame is due at 62.
        std::int64_t next = std::min(timerDue, frameDue);
        if (next > target) break;
        virtualNow_ = std::max(virtualNow_, next);
        if (timerDue <= frameDue)
            fireNextTimer();
        else
            fireFrame();
        runPosted();
    }
    virtualNow_ = target;
    runPosted();
}

// ---------------------------------------------------------------- real loop

void Runtime::run() {
    quit_ = false;
    while (!quit_) {
        bool done = false;
        waitFor([&] { return done = quit_; }, INT64_MAX / 4);
        (void)done;
    }
}

void Runtime::quit() {
    quit_ = true;
    postCv_.notify_all();
}

bool Runtime::waitFor(const std::function<bool()>& done, std::int64_t timeoutMs) {
    using namespace std::chrono;
    // The deadline is real time on both clocks. The cap keeps huge timeouts, such as the one from
    // run(), from overflowing the steady clock's range.
    const auto deadline = steady_clock::now() + milliseconds(std::min<std::int64_t>(timeoutMs, 1000LL * 3600 * 24 * 365));
    for (;;) {
        runPosted();
        if (done()) return true;
        if (kind_ == ClockKind::Virtual && hasTimerDueBy(virtualNow_)) {
            // Timers already due (a zero delay) run; the clock itself does not move.
            fireNextTimer();
            continue;
        }
        if (kind_ == ClockKind::Real) {
            auto snapshot = pollers_;
            for (auto& [id, fn] : snapshot) guard(*fn, "poller");
            std::int64_t now = nowMs();
            if (hasTimerDueBy(now)) {
                fireNextTimer();
                continue;
            }
            std::int64_t frameDue = nextFrameDue();
            if (frameDue <= now) {
                // A loop that fell more than a frame behind skips the missed frames.
                if (now - frameDue > static_cast<std::int64_t>(1000.0 / frameRate_)) {
                    frameBase_ = now;
                    // fireFrame() raises this to 0, so the count starts afresh: a frame due at
                    // 1000 but reached at 1100 runs once, and the next is due at 1120 at 48 fps.
                    // The listeners still get the whole gap as passed time.
                    framesSinceBase_ = -1;
                }
                fireFrame();
                continue;
            }
            // A poller may have just met the condition; without this second check the loop would
            // go to sleep first.
            if (done()) return true;
        }
        auto now = steady_clock::now();
        if (now >= deadline) return done();
        auto wakeAt = deadline;
        if (kind_ == ClockKind::Real) {
            std::int64_t next = std::min(nextTimerDue(), nextFrameDue());
            if (next != INT64_MAX) wakeAt = std::min(wakeAt, realStart_ + milliseconds(next));
            // Nothing here signals postCv_ for what a poller watches, so the sleep is kept to 10
            // ms.
            if (!pollers_.empty()) wakeAt = std::min(wakeAt, now + milliseconds(10));
        }
        std::unique_lock<std::mutex> lock(postMutex_);
        // The predicate is checked before sleeping, so a task posted since runPosted() is not left
        // waiting until wakeAt.
        postCv_.wait_until(lock, wakeAt, [&] { return !posted_.empty() || quit_; });
    }
}

// ---------------------------------------------------------------- errors

void Runtime::uncaughtErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

void Runtime::guard(const Task& fn, const char* where) {
    try {
        fn();
    } catch (...) {
        report(std::current_exception(), where);
    }
}

void Runtime::report(std::exception_ptr error, const std::string& where) {
    if (errorHandler_) {
        try {
            errorHandler_(error, where);
            return;
        } catch (...) {
            // The handler itself failed: fall through to the plain report.
        }
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::cerr << "uncaught error in " << where << ": " << e.what() << "\n";
    } catch (...) {
        std::cerr << "uncaught error in " << where << "\n";
    }
}

// ---------------------------------------------------------------- lifecycle

void Runtime::activate() {
    if (active_) return;
    // Set before the dispatch, so a listener that calls activate() again returns at once. active_
    // starts out true, so the first activate() has an effect only after a deactivate().
    active_ = true;
    guard([&] { dispatchEventWith(ACTIVATE); }, "activate");
}

void Runtime::deactivate() {
    if (!active_) return;
    active_ = false;
    guard([&] { dispatchEventWith(DEACTIVATE); }, "deactivate");
}

// ---------------------------------------------------------------- TimeoutHandle

TimeoutHandle::TimeoutHandle(std::int64_t delayMs, Runtime::Task fn) : runtime_(&Runtime::get()) {
    life_ = runtime_->lifeToken();
    id_ = runtime_->setTimeout(delayMs, std::move(fn));
}

TimeoutHandle::TimeoutHandle(TimeoutHandle&& other) noexcept
    : runtime_(other.runtime_), life_(std::move(other.life_)), id_(other.id_) {
    other.id_ = 0;
    other.runtime_ = nullptr;
}

TimeoutHandle& TimeoutHandle::operator=(TimeoutHandle&& other) noexcept {
    if (this != &other) {
        cancel();
        runtime_ = other.runtime_;
        life_ = std::move(other.life_);
        id_ = other.id_;
        other.id_ = 0;
        other.runtime_ = nullptr;
    }
    return *this;
}

void TimeoutHandle::cancel() {
    // life_ is tested before runtime_ is used, as the pointer may outlive the runtime. Ids are not
    // reused, so cancelling a call that already ran finds nothing to clear.
    if (id_ != 0 && runtime_ && !life_.expired()) runtime_->clearTimeout(id_);
    id_ = 0;
}

bool TimeoutHandle::pending() const { return id_ != 0 && runtime_ && !life_.expired() && runtime_->isPending(id_); }

}  // namespace platform::core
