#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform::core {

enum class ClockKind { Real, Virtual };

// Identifies a scheduled one-shot call; 0 is never used.
using TimerId = std::uint64_t;

// The one loop of the program. Everything the game sees happens on the thread that runs it:
// frames, timer calls, tasks posted by I/O threads, input and lifecycle events, one at a time.
//
// Time comes from the runtime's clock, real or virtual. On the virtual clock `advance(ms)` moves
// time forward and fires, in time order, every timer and frame that falls due, running the posted
// tasks between them; at equal times timers run before the frame. Frame n after the ticker
// (re)started is due at floor(n * 1000 / fps) ms.
//
// An exception that escapes any handler run by the loop is caught here, handed to the
// uncaught-error handler, and the loop goes on.
class Runtime : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr double DEFAULT_FRAME_RATE = 48.0;

    using Task = std::function<void()>;
    using FrameListener = std::function<void(double passedMs)>;
    using ErrorHandler = std::function<void(std::exception_ptr error, const std::string& where)>;

    explicit Runtime(ClockKind kind = ClockKind::Real);
    ~Runtime() override;

    // The runtime created last and still alive; nullptr when there is none.
    static Runtime* current();
    // The current runtime; throws std::logic_error when there is none.
    static Runtime& get();

    // --- clocks ---
    ClockKind clockKind() const { return kind_; }
    bool isVirtual() const { return kind_ == ClockKind::Virtual; }
    // Milliseconds since the runtime was created; never goes back.
    std::int64_t nowMs() const;
    // Wall-clock seconds since 1970, with fraction, from the same clock.
    double wallSeconds() const;
    // Virtual clock only: sets what the wall clock reads now.
    void setWallSeconds(double secondsSince1970);
    // Virtual clock only: moves time forward by `ms`, firing what falls due.
    void advance(std::int64_t ms);

    // --- tasks from any thread ---
    void post(Task task);
    // Runs the tasks posted so far (on the loop's thread); returns how many ran.
    std::size_t runPosted();

    // --- one-shot timers (64-bit delays) ---
    TimerId setTimeout(std::int64_t delayMs, Task fn);
    bool clearTimeout(TimerId id);
    bool isPending(TimerId id) const;

    // --- frames ---
    double frameRate() const { return frameRate_; }
    void frameRate(double fps);
    bool framesRunning() const { return framesRunning_; }
    // Stopping the ticker stops frames (the background); starting it renumbers from now.
    void framesRunning(bool running);
    ListenerId addFrameListener(FrameListener listener);
    bool removeFrameListener(ListenerId id);
    std::int64_t frameCount() const { return frameCount_; }

    // Called on every pass of the real loop (the renderer pumps window input here).
    ListenerId addPoller(Task poller);
    bool removePoller(ListenerId id);

    // --- the loop ---
    // Real clock: runs until `quit()`.
    void run();
    void quit();
    // Processes posted tasks (and, on the real clock, timers and frames) until `done()` holds or
    // `timeoutMs` of real time passed; returns whether `done()` held. The virtual clock is not
    // moved (timers already due still run): this is for waiting on I/O threads in integration
    // tests.
    bool waitFor(const std::function<bool()>& done, std::int64_t timeoutMs = 5000);

    // --- errors ---
    void uncaughtErrorHandler(ErrorHandler handler);
    // Runs `fn`, catching whatever it throws and handing it to the error handler.
    void guard(const Task& fn, const char* where);

    // --- lifecycle ---
    bool active() const { return active_; }
    // Dispatch "activate" / "deactivate" (only on a change).
    void activate();
    void deactivate();

    // Timers and other long-lived callers hold this to know the runtime still exists.
    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    struct TimerEntry {
        TimerId id;
        Task fn;
    };
    using TimerKey = std::pair<std::int64_t, std::uint64_t>;  // due ms, sequence

    std::int64_t nextFrameDue() const;
    bool hasTimerDueBy(std::int64_t t) const;
    std::int64_t nextTimerDue() const;
    void fireNextTimer();
    void fireFrame();
    void restartFrames();
    void report(std::exception_ptr error, const std::string& where);

    ClockKind kind_;
    std::chrono::steady_clock::time_point realStart_;
    std::int64_t virtualNow_ = 0;
    double virtualWallBase_ = 0;

    std::mutex postMutex_;
    std::condition_variable postCv_;
    std::deque<Task> posted_;

    std::map<TimerKey, TimerEntry> timers_;
    std::unordered_map<TimerId, TimerKey> timerIndex_;
    std::uint64_t timerSeq_ = 0;
    TimerId nextTimerId_ = 1;

    double frameRate_ = DEFAULT_FRAME_RATE;
    bool framesRunning_ = true;
    std::int64_t frameBase_ = 0;
    std::int64_t framesSinceBase_ = 0;
    std::int64_t lastFrameAt_ = 0;
    std::int64_t frameCount_ = 0;
    std::vector<std::pair<ListenerId, std::shared_ptr<FrameListener>>> frameListeners_;
    std::vector<std::pair<ListenerId, std::shared_ptr<FrameListener>>> frameSnapshot_;  // fireFrame's storage
    std::vector<std::pair<ListenerId, std::shared_ptr<Task>>> pollers_;
    ListenerId nextListenerId_ = 1;

    bool quit_ = false;
    bool active_ = true;
    ErrorHandler errorHandler_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    Runtime* previous_ = nullptr;
};

// A one-shot call that is cancelled when the handle goes away: the safe way for an object to
// schedule a call to itself.
class TimeoutHandle {
public:
    TimeoutHandle() = default;
    TimeoutHandle(std::int64_t delayMs, Runtime::Task fn);
    TimeoutHandle(TimeoutHandle&& other) noexcept;
    TimeoutHandle& operator=(TimeoutHandle&& other) noexcept;
    TimeoutHandle(const TimeoutHandle&) = delete;
    TimeoutHandle& operator=(const TimeoutHandle&) = delete;
    ~TimeoutHandle() { cancel(); }

    void cancel();
    bool pending() const;

private:
    Runtime* runtime_ = nullptr;
    std::weak_ptr<void> life_;
    TimerId id_ = 0;
};

}  // namespace platform::core
