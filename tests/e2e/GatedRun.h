#pragma once
// A client run whose script goes step by step: each step of the script waits at an `await` for a
// file the test creates once the client's debug trace showed the state the step needs (and the
// test did what the step needs of the stand-in), so nothing depends on the machine's speed.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <fstream>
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

// A step of the script: it runs once the trace has shown `trace` `count` times and `before`
// (when given) has run, after the picture `after` (when given) was written.
struct Step {
    Step(std::string trace_, std::string script_ = "", std::function<void()> before_ = {}, fs::path after_ = {},
         std::size_t count_ = 1)
        : trace(std::move(trace_)), count(count_), script(std::move(script_)), before(std::move(before_)),
          after(std::move(after_)) {}
    std::string trace;
    std::size_t count;
    std::string script;
    std::function<void()> before;
    // A picture an earlier step takes, waited for before `before` runs.
    fs::path after;
};

// Runs the client with the steps, each behind a file `dir`/`prefix`-gate-N the test creates when
// its trace line came, and waits for it to end with status 0. While it waits, `idle` runs (the
// test's own live peers are served there) instead of a short sleep.
inline void runSteps(const fs::path& dir, const std::string& prefix, const fs::path& settings, const fs::path& trace,
                     const std::vector<Step>& steps, const std::function<void()>& idle = {}) {
    const fs::path script = dir / (prefix + "-steps.txt");
    std::vector<fs::path> gates;
    {
        std::ofstream out(script);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            gates.push_back(dir / (prefix + "-gate-" + std::to_string(i)));
            fs::remove(gates.back());
            out << "await " << gates.back().string() << "\n" << steps[i].script;
        }
    }
    const auto pause = [&idle] {
        if (idle)
            idle();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    ClientProcess client({"--settings", settings.string(), "--headless", "--script", script.string()}, trace);
    ASSERT_TRUE(client.started());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool seen = false;
        while (!seen && std::chrono::steady_clock::now() < end) {
            seen = linesWith(trace, steps[i].trace).size() >= steps[i].count;
            if (!seen) pause();
        }
        EXPECT_TRUE(seen) << "the trace never showed \"" << steps[i].trace << "\" " << steps[i].count << " times";
        while (!steps[i].after.empty() && !fs::exists(steps[i].after) && std::chrono::steady_clock::now() < end)
            pause();
        if (steps[i].before) steps[i].before();
        std::ofstream(gates[i]) << "go";
    }
    EXPECT_EQ(client.wait(), 0);
    for (const auto& g : gates) fs::remove(g);
}

}  // namespace e2e
