#pragma once
// Client runs whose scripts go step by step: each step of a script waits at an `await` for a file
// the test creates once the client's debug trace showed the state the step needs (and, when the
// step says so, the other clients or the stand-in show theirs, and the test did what the step
// needs of the stand-in), so nothing depends on the machine's speed. One client, or several side
// by side, each with its own steps; a client can be stopped and started again in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"

namespace e2e {

// The script's lines of a quick tap at a point of the stage.
inline std::string tap(int x, int y) {
    return "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

// A step of the script: it runs once the trace has shown `trace` `count` times, `when` (when
// given) holds and `before` (when given) has run, after the picture `after` (when given) was
// written.
struct Step {
    // What the open gate does: lets the script go on; ends the client's run as a lost device
    // would (the process killed, its script left waiting); or starts a new run of the client,
    // whose script is the steps after it.
    enum class Kind { Release, Stop, Start };

    Step(std::string trace_, std::string script_ = "", std::function<void()> before_ = {}, fs::path after_ = {},
         std::size_t count_ = 1)
        : trace(std::move(trace_)), count(count_), script(std::move(script_)), before(std::move(before_)),
          after(std::move(after_)) {}
    // The same step, whose gate also waits for `condition` (another client's trace, the stand-in's
    // records), looked at with the trace.
    Step& onlyWhen(std::function<bool()> condition) {
        when = std::move(condition);
        return *this;
    }
    std::string trace;
    std::size_t count;
    std::string script;
    std::function<void()> before;
    // A picture an earlier step (of any client) takes, waited for before `before` runs.
    fs::path after;
    std::function<bool()> when;
    Kind kind = Kind::Release;
};

// A step that ends the client's run once its trace shows `trace` and `when` holds.
inline Step stopRun(std::string trace, std::function<bool()> when = {}, std::function<void()> before = {}) {
    Step step(std::move(trace), "", std::move(before));
    step.when = std::move(when);
    step.kind = Step::Kind::Stop;
    return step;
}

// A step that starts a run of the client once `when` holds (the first step of a client that is
// to start later than the others, or the step after a `stopRun`).
inline Step startRun(std::function<bool()> when = {}, std::function<void()> before = {}) {
    Step step("", "", std::move(before));
    step.when = std::move(when);
    step.kind = Step::Kind::Start;
    return step;
}

// One client of a gated run: its settings, its trace and its steps. Each run of the client is a
// process of its own with a script of its own (`dir`/`prefix`-steps.txt, then -steps-2.txt, ...)
// and a trace of its own (`trace`, then the same name with "-2", "-3", ... before its extension);
// the gates are `dir`/`prefix`-gate-N.
class GatedClient {
public:
    GatedClient(fs::path dir, std::string prefix, fs::path settings, fs::path trace, std::vector<Step> steps)
        : dir_(std::move(dir)), prefix_(std::move(prefix)), settings_(std::move(settings)), trace_(std::move(trace)),
          steps_(std::move(steps)) {
        for (std::size_t i = 0; i < steps_.size(); ++i) fs::remove(gate(i));
    }
    ~GatedClient() {
        stop();
        for (std::size_t i = 0; i < steps_.size(); ++i) fs::remove(gate(i));
    }
    GatedClient(const GatedClient&) = delete;
    GatedClient& operator=(const GatedClient&) = delete;

    const std::string& prefix() const { return prefix_; }
    // The trace of the run `run` (from 1); of the current (or last) run without one.
    fs::path trace(int run = 0) const {
        if (run == 0) run = std::max(runs_, 1);
        if (run == 1) return trace_;
        return trace_.parent_path() / (trace_.stem().string() + "-" + std::to_string(run) + trace_.extension().string());
    }
    // How many times the current run's trace showed `part`.
    std::size_t seen(const std::string& part) const { return linesWith(trace(), part).size(); }
    bool shows(const std::string& part, std::size_t count = 1) const { return seen(part) >= count; }
    // Every step's gate opened and the last run ended.
    bool finished() const { return next_ >= steps_.size() && !process_; }
    // The steps whose gates opened so far.
    std::size_t passed() const { return next_; }
    // The most resident memory any run of the client held (its high-water mark as last seen while
    // it ran), in kB; -1 before the first look.
    long peakResidentKb() const { return peakKb_; }
    // What the client waits for (for a report when the run stalls).
    std::string waitingFor() const {
        if (next_ >= steps_.size()) return prefix_ + ": the end of its script";
        const Step& s = steps_[next_];
        return prefix_ + ": step " + std::to_string(next_) + " (\"" + s.trace + "\" " + std::to_string(s.count) +
               " times" + (s.when ? ", and its condition" : "") + (s.after.empty() ? "" : ", after " + s.after.string()) +
               ")";
    }

    // Starts the first run, unless the client's first step starts it later.
    bool begin() {
        if (!steps_.empty() && steps_.front().kind == Step::Kind::Start) return true;
        return startRun(0);
    }
    // Opens the next step's gate when it holds, and sees whether a run ended; whether anything
    // moved.
    bool advance() {
        if (process_) peakKb_ = std::max(peakKb_, procStatusKb(process_->pid(), "VmHWM"));
        if (process_) {
            if (const auto status = process_->exited()) {
                process_.reset();
                // A run ends by itself only when its script is done: with status 0, and with no
                // step of it left.
                EXPECT_EQ(*status, 0) << prefix_ << ": run " << runs_ << " ended with status " << *status;
                if (next_ < steps_.size() && steps_[next_].kind != Step::Kind::Start) {
                    ADD_FAILURE() << prefix_ << ": run " << runs_ << " ended while waiting for " << waitingFor()
                                  << ", trace " << trace().string();
                    next_ = steps_.size();
                }
                return true;
            }
        }
        if (next_ >= steps_.size()) return false;
        const Step& step = steps_[next_];
        if (step.kind == Step::Kind::Start && process_) return false;
        if (step.kind != Step::Kind::Start && !process_) return false;
        if (!step.trace.empty() && !shows(step.trace, step.count)) return false;
        if (step.when && !step.when()) return false;
        if (!step.after.empty() && !fs::exists(step.after)) return false;
        if (step.before) step.before();
        const std::size_t at = next_++;
        if (step.kind == Step::Kind::Stop) {
            process_->stop();
            process_.reset();
        } else if (step.kind == Step::Kind::Start) {
            startRun(at + 1);
        } else {
            std::ofstream(gate(at)) << "go";
        }
        return true;
    }
    // Ends a run still going.
    void stop() {
        if (process_) process_->stop();
        process_.reset();
    }

private:
    fs::path gate(std::size_t i) const { return dir_ / (prefix_ + "-gate-" + std::to_string(i)); }
    // A run whose script holds the steps from `first` to the next Stop (whose gate stays shut) or
    // Start (the script ends before it).
    bool startRun(std::size_t first) {
        ++runs_;
        const fs::path script =
            dir_ / (prefix_ + "-steps" + (runs_ == 1 ? std::string() : "-" + std::to_string(runs_)) + ".txt");
        {
            std::ofstream out(script);
            for (std::size_t i = first; i < steps_.size() && steps_[i].kind != Step::Kind::Start; ++i) {
                out << "await " << gate(i).string() << "\n";
                if (steps_[i].kind == Step::Kind::Stop) break;
                out << steps_[i].script;
            }
        }
        fs::remove(trace());
        process_ = std::make_unique<ClientProcess>(
            std::vector<std::string>{"--settings", settings_.string(), "--headless", "--script", script.string()}, trace());
        EXPECT_TRUE(process_->started()) << prefix_ << ": run " << runs_ << " did not start";
        if (!process_->started()) process_.reset();
        return process_ != nullptr;
    }

    fs::path dir_;
    std::string prefix_;
    fs::path settings_;
    fs::path trace_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int runs_ = 0;
    long peakKb_ = -1;
    std::unique_ptr<ClientProcess> process_;
};

// Runs the clients side by side until each has passed all its steps and ended. While they wait,
// `idle` runs (the test's own live peers are served there) instead of a short sleep. A client
// whose next step does not come within `stall` (nothing moving in any client meanwhile) fails the
// test, naming what it waited for, and every client is stopped.
inline void runGated(const std::vector<GatedClient*>& clients, const std::function<void()>& idle = {},
                     std::chrono::seconds stall = std::chrono::seconds(120)) {
    for (auto* c : clients) ASSERT_TRUE(c->begin()) << c->prefix();
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        bool moved = false, done = true;
        for (auto* c : clients) {
            while (c->advance()) moved = true;
            done = done && c->finished();
        }
        if (done) return;
        const auto now = std::chrono::steady_clock::now();
        if (moved) last = now;
        if (now - last > stall) {
            std::string waiting;
            for (auto* c : clients)
                if (!c->finished()) waiting += "\n  " + c->waitingFor() + ", trace " + c->trace().string();
            ADD_FAILURE() << "the run stalled for " << stall.count() << " s; waiting for:" << waiting;
            for (auto* c : clients) c->stop();
            return;
        }
        if (idle)
            idle();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Runs one client with the steps, each behind a file `dir`/`prefix`-gate-N, and waits for it to
// end with status 0.
inline void runSteps(const fs::path& dir, const std::string& prefix, const fs::path& settings, const fs::path& trace,
                     const std::vector<Step>& steps, const std::function<void()>& idle = {}) {
    GatedClient client(dir, prefix, settings, trace, steps);
    runGated({&client}, idle);
}

}  // namespace e2e
