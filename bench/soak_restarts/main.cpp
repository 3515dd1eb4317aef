// The live connection through server restarts: the client's live connection (its reconnect rule,
// its registry of listeners) runs in this process against the stand-in server, which is stopped
// and started again on the same port, again and again. After each start the connection must come
// back within the reconnect rule (one attempt at a time, about one a second, the next attempt
// within a second of the server's return), the server's greeting ("init_id") must be answered
// once, one event from the server must be heard once, and memory must not grow.
//
//   build/default/bench/soak_restarts/soak_restarts [--restarts N] [--down-ms MS]
//
// It prints one line of figures per ten restarts and a summary; it exits 1 when a check failed.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/DevServer.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/net/LiveTransport.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

using Clock = std::chrono::steady_clock;
using platform::json::Json;
using testsupport::DevServer;
namespace net = platform::net;

constexpr const char* kEcho = "soak_echo";

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Resident memory of this process in kB.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the live connection's transport was asked: the handshakes (each one connection attempt),
// when they started, and how many were under way at once.
struct Attempts {
    std::mutex mutex;
    std::vector<Clock::time_point> started;
    int underWay = 0;
    int mostAtOnce = 0;

    void begin() {
        std::lock_guard lock(mutex);
        started.push_back(Clock::now());
        mostAtOnce = std::max(mostAtOnce, ++underWay);
    }
    void end() {
        std::lock_guard lock(mutex);
        underWay = std::max(0, underWay - 1);
    }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return started.size();
    }
    // The shortest time between two attempts from `from` on, in ms.
    double shortestGap(std::size_t from) {
        std::lock_guard lock(mutex);
        double shortest = 1e9;
        for (std::size_t i = std::max<std::size_t>(from, 1); i < started.size(); ++i)
            shortest = std::min(shortest, std::chrono::duration<double, std::milli>(started[i] - started[i - 1]).count());
        return shortest;
    }
};

// The WebSocket transport, counting its handshakes.
class CountingTransport final : public net::LiveTransport {
public:
    explicit CountingTransport(std::shared_ptr<Attempts> attempts)
        : inner_(net::makeWebSocketTransport()), attempts_(std::move(attempts)) {}
    void get(const net::LiveAddress& address, const std::string& target, HttpDone done) override {
        attempts_->begin();
        inner_->get(address, target, [attempts = attempts_, done = std::move(done)](HttpAnswer answer) {
            attempts->end();
            done(std::move(answer));
        });
    }
    void open(const net::LiveAddress& address, const std::string& target, ChannelHandlers handlers) override {
        inner_->open(address, target, std::move(handlers));
    }
    void send(std::string text) override { inner_->send(std::move(text)); }
    void close() override { inner_->close(); }

private:
    std::unique_ptr<net::LiveTransport> inner_;
    std::shared_ptr<Attempts> attempts_;
};

int intArg(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

// The project's folder, given by the build: a path taken from __FILE__ is relative when the
// compile ran through a cache that rewrites paths.
std::string sourceDir() {
    return ZELVO_SOURCE_DIR;
}

// The number of events of that name the server received.
std::size_t received(DevServer& server, const std::string& name) {
    return server.control("GET", "live/events?name=" + name).size();
}

bool awaitReceived(DevServer& server, const std::string& name, int timeoutMs) {
    return server
        .control("GET", "live/wait?name=" + name + "&count=1&timeoutMs=" + std::to_string(timeoutMs), Json::object(),
                 timeoutMs + 5000)
        .value("ok", false);
}

// Runs `fn` on a thread of its own while the runtime's loop goes on (the client keeps working
// meanwhile, as it would while the server is busy); returns what it returned.
template <class Fn>
auto pumped(platform::core::Runtime& rt, Fn fn) {
    auto result = std::async(std::launch::async, std::move(fn));
    rt.waitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 120000);
    return result.get();
}

}  // namespace

int main(int argc, char** argv) {
    const int restarts = intArg(argc, argv, "--restarts", 100);
    const int downMs = intArg(argc, argv, "--down-ms", 1500);
#ifdef SOAK_UNDER_ASAN
    const bool checkMemory = false;  // the sanitizer's quarantine holds freed memory on purpose
    const double slackMs = 2000;
#else
    const bool checkMemory = true;
    const double slackMs = 600;
#endif
    // The next attempt comes at most the reconnect delay after the server is back, plus the
    // handshake itself.
    const double backWithinMs = zelvo::SoketIoClient::RECONNECT_DELAY_MS + slackMs;
    setenv("ZELVO_SOURCE_DIR", sourceDir().c_str(), 0);

    platform::core::Runtime rt{platform::core::ClockKind::Real};
    auto attempts = std::make_shared<Attempts>();
    zelvo::SoketIoClient::liveTransport([attempts] { return std::make_unique<CountingTransport>(attempts); });

    auto server = std::make_unique<DevServer>(DevServer::Launch{});
    const int port = server->port();
    // The player whose client answers the greeting.
    zelvo::GameStorage::getInstance().playerStorage()->createCurrentPlayer(
        Json{{"id", 101}, {"user_id", 101}, {"username", "Soak"}, {"name", "Soak"}, {"silver", 5000}});
    auto live = std::make_shared<zelvo::SoketIoClient>("127.0.0.1", port);
    zelvo::SoketConnect::socket(live);
    int heard = 0;
    live->socket()->addEventListener(zelvo::SoketIoClient::CHANNEL_TEST, [&](platform::core::Event&) { ++heard; });

    int failures = 0;
    auto fail = [&](int round, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "restart %d: %s\n", round, what.c_str());
    };

    std::vector<double> backMs;
    long memoryAfterWarmUp = 0, memoryMost = 0;
    const int warmUp = std::min(5, restarts / 2);
    const auto began = Clock::now();
    for (int round = 0; round <= restarts; ++round) {
        // Round 0 is the first connection; every other round begins with a restart.
        const std::size_t attemptsBefore = attempts->count();
        Clock::time_point up = Clock::now();
        if (round > 0) {
            pumped(rt, [&] {
                server.reset();
                return 0;
            });
            rt.waitFor([] { return false; }, downMs);
            const std::size_t whileDown = attempts->count() - attemptsBefore;
            // About one attempt a second while nobody answers.
            if (whileDown > static_cast<std::size_t>(downMs / 1000 + 2))
                fail(round, std::to_string(whileDown) + " attempts in " + std::to_string(downMs) + " ms down");
            try {
                DevServer::Launch launch;
                launch.args = {"--port=" + std::to_string(port)};
                server = pumped(rt, [&] { return std::make_unique<DevServer>(launch); });
            } catch (const std::exception& e) {
                fail(round, std::string("the server did not start again: ") + e.what());
                break;
            }
            up = Clock::now();
        }
        heard = 0;
        if (!rt.waitFor([&] { return live->connected(); }, static_cast<std::int64_t>(backWithinMs * 3))) {
            fail(round, "the connection did not come back");
            continue;
        }
        const double back = msSince(up);
        if (round > 0) {
            backMs.push_back(back);
            if (back > backWithinMs) fail(round, "back after " + std::to_string(back) + " ms");
        }
        // The greeting is answered once.
        if (!pumped(rt, [&] { return awaitReceived(*server, "user_info", 5000); })) fail(round, "the greeting was not answered");
        // One event from the server, heard once: the channel test, answered with its callback.
        pumped(rt, [&] {
            return server->control("POST", "live/emit",
                                   {{"name", zelvo::SoketIoClient::CHANNEL_TEST},
                                    {"args", Json::array({{{"callback", kEcho}}})}});
        });
        if (!pumped(rt, [&] { return awaitReceived(*server, kEcho, 5000); })) fail(round, "the server's event was not answered");
        // Time for a second answer, were a listener registered twice.
        rt.waitFor([] { return false; }, 100);
        if (const auto n = pumped(rt, [&] { return received(*server, "user_info"); }); n != 1) fail(round, "greeting answered " + std::to_string(n) + " times");
        if (const auto n = pumped(rt, [&] { return received(*server, kEcho); }); n != 1) fail(round, "event answered " + std::to_string(n) + " times");
        if (heard != 1) fail(round, "event heard " + std::to_string(heard) + " times");
        if (attempts->mostAtOnce > 1) fail(round, std::to_string(attempts->mostAtOnce) + " attempts under way at once");

        const long rss = residentKb();
        if (round == warmUp) memoryAfterWarmUp = rss;
        if (round >= warmUp) memoryMost = std::max(memoryMost, rss);
        if (round > 0 && (round % 10 == 0 || round == restarts))
            std::printf("restart %3d: back in %.0f ms, %zu attempts so far, resident %ld kB\n", round, back,
                        attempts->count(), rss);
        std::fflush(stdout);
    }

    std::sort(backMs.begin(), backMs.end());
    const auto at = [&](double q) {
        return backMs.empty() ? 0.0 : backMs[std::min(backMs.size() - 1, static_cast<std::size_t>(q * backMs.size()))];
    };
    const double gap = attempts->shortestGap(1);
    const long growth = memoryMost - memoryAfterWarmUp;
    std::printf("\n%d restarts of the stand-in server on port %d, %d ms down each, in %.1f s\n", restarts, port, downMs,
                msSince(began) / 1000);
    std::printf("connection back after a restart: median %.0f ms, 90th percentile %.0f ms, longest %.0f ms (limit %.0f ms)\n",
                at(0.5), at(0.9), backMs.empty() ? 0.0 : backMs.back(), backWithinMs);
    std::printf("connection attempts: %zu in all, never more than %d under way, shortest gap between two %.0f ms\n",
                attempts->count(), attempts->mostAtOnce, gap);
    std::printf("greeting answered once and the server's event heard once after every restart: %s\n",
                failures == 0 ? "yes" : "no");
    std::printf("resident memory: %ld kB after %d restarts, at most %ld kB after that (growth %ld kB)%s\n",
                memoryAfterWarmUp, warmUp, memoryMost, growth, checkMemory ? "" : ", not judged under the sanitizer");
    // Attempts follow the reconnect delay (a little early is the timer's granularity).
    if (gap < zelvo::SoketIoClient::RECONNECT_DELAY_MS * 0.9) fail(restarts, "two attempts " + std::to_string(gap) + " ms apart");
    // A leak of a connection's worth per restart would show as a steady climb; allow the
    // allocator's own slack.
    if (checkMemory && growth > 4096) fail(restarts, "resident memory grew by " + std::to_string(growth) + " kB");

    zelvo::SoketConnect::socket(nullptr);
    live.reset();
    rt.runPosted();
    zelvo::SoketIoClient::liveTransport(nullptr);
    std::printf("%s\n", failures == 0 ? "soak_restarts: passed" : "soak_restarts: FAILED");
    return failures == 0 ? 0 : 1;
}
