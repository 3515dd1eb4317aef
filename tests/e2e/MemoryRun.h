#pragma once
// The built client's resident memory over a run of spins against the stand-in server: what the
// memory test and the memory benchmark share. The client starts as a fresh guest, the server
// answers every spin with the same window (a small win or none, see SpinKind) and keeps the
// silver balance up, and the input script presses Escape (closing whatever window a spin may have
// opened) and the right arrow (a spin) again and again. The spins are counted at the server.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"

namespace e2e {

struct MemoryRun {
    struct Point {
        int spins;     // spins the server had answered when the sample was taken
        long rssKb;
    };
    long preloaderKb = -1;  // one second after the start (on a quick machine the login may be over by then)
    long gameScreenKb = -1; // the last sample before the first spin
    long peakKb = -1;       // the most the client held at any sample
    std::vector<Point> points;  // the first sample at or past each `every` spins
    int spins = 0;
    double seconds = 0;
    bool exitedEarly = false;

    // The sample at (or first past) `spins` spins; -1 when the run did not get there.
    long at(int spinCount) const {
        for (const auto& p : points)
            if (p.spins >= spinCount) return p.rssKb;
        return -1;
    }
};

// Runs the client for `spins` spins (on the virtual clock when `virtualClock`), sampling its
// resident memory every 100 ms and noting it every `every` spins.
enum class SpinKind {
    SmallWin,  // three of a kind on the middle line and a scatter of either colour: win lines,
               // count-ups and a flying point play every spin
    NoWin,     // no symbol of a reel on the next: the drums turn and stop, nothing else plays
};

inline MemoryRun runSpinsMeasuringMemory(testsupport::DevServer& server, int spins, bool virtualClock, int every,
                                         const std::string& name, SpinKind kind = SpinKind::SmallWin) {
    server.reset();
    const Json window = kind == SpinKind::SmallWin
                            ? Json{{"fistLine", {2, 4, 5, 6, 7}}, {"secondLine", {3, 3, 3, 2, 4}}, {"thirdLine", {6, 0, 8, 1, 2}}}
                            : Json{{"fistLine", {2, 5, 8, 3, 6}}, {"secondLine", {3, 6, 9, 4, 7}}, {"thirdLine", {4, 7, 2, 5, 8}}};
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", window["fistLine"]},
                                    {"secondLine", window["secondLine"]},
                                    {"thirdLine", window["thirdLine"]},
                                    {"totalSilver", 1000000}}},
                        {"times", spins + 50}});
    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / (name + "-settings.json"), freshDeviceId());
    const fs::path script = dir / (name + "-steps.txt");
    {
        std::ofstream out(script);
        out << "frames 720\n";
        // More presses than spins: a press while the drums turn is ignored.
        for (int i = 0; i < spins * 40; ++i) out << "key 27\nkey 39\nframes 12\n";
    }
    std::vector<std::string> args{"--settings", settings.string(), "--headless", "--script", script.string()};
    if (virtualClock) args.push_back("--virtual-clock");

    MemoryRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawnClient(args);
    if (pid <= 0) {
        run.exitedEarly = true;
        return run;
    }
    // Whatever ends the run (a failed assertion's exception included), the client goes with it.
    struct Reaper {
        pid_t pid;
        bool done = false;
        ~Reaper() {
            if (done) return;
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    } reaper{pid};
    int nextMark = 0;
    int seenSpins = 0;
    auto lastSpinCount = start;
    auto lastProgress = start;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            reaper.done = true;
            run.exitedEarly = true;
            break;
        }
        const long rss = procStatusKb(pid, "VmRSS");
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - start).count();
        if (run.preloaderKb < 0 && elapsed >= 1.0) run.preloaderKb = rss;
        if (now - lastSpinCount >= std::chrono::milliseconds(500)) {
            // A control request that times out on a busy machine is asked again next time.
            try {
                seenSpins = static_cast<int>(server.requests("/vadar").size());
            } catch (const std::exception&) {
            }
            lastSpinCount = now;
        }
        if (seenSpins == 0) run.gameScreenKb = rss;
        run.peakKb = std::max(run.peakKb, rss);
        while (seenSpins >= nextMark && nextMark <= spins) {
            run.points.push_back({seenSpins, rss});
            nextMark += every;
        }
        if (seenSpins > run.spins) lastProgress = now;
        run.spins = seenSpins;
        // A client that stopped spinning (a window the script cannot close, a hang) ends the run.
        const bool stalled = now - lastProgress > std::chrono::seconds(120);
        if (seenSpins >= spins || stalled) {
            // The last spin's own presentation is not waited for: the samples are what counts.
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            reaper.done = true;
            break;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

}  // namespace e2e
