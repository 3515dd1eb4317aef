// Live events per second: the stand-in server's socket.io 0.9 server pushes rounds of events to
// one client, and a round ends when the client, having heard them all, says "bench_done" and the
// server has received it. The same is measured for our SocketIoClient (delivering each event on
// the runtime's loop, its arguments parsed) and for the reference Node client socket.io-client
// 0.9, in the same run and against the same server. `push_ms` is how long the server's push
// request took a round (its emits written), which tells the server's part of a round from the
// client's.
//
//   build/default/bench/bench_live_events
//   build/default/bench/bench_live_events --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=6     (one command: both clients' runs mixed, on a machine whose
//                                      load drifts)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/net/SocketIoClient.h"
#include "../tests/support/DevServer.h"

extern char** environ;

namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using platform::net::SocketIoClient;
using testsupport::DevServer;

constexpr int kEventsPerRound = 5000;

// The source tree, as the build names it.
const std::string& sourceDir() {
    static const std::string dir = std::string(ZELVO_SOURCE_DIR);
    return dir;
}

DevServer& server() {
    setenv("ZELVO_SOURCE_DIR", sourceDir().c_str(), 0);
    return DevServer::shared();
}

// How the server pushes a round: one emit per event, or (burst) the same frames written in one
// go, so that the client's side sets the pace.
enum Push : int64_t { Emits = 0, Burst = 1 };

// One round: the server pushes the events (a balance change as the game receives it). Returns the
// time the server's push request took, in milliseconds.
double pushRound(DevServer& s, Push push) {
    static const Json args =
        Json::parse(R"([{"user_id":123456,"zelvo":{"firstReal":3,"secondReal":5},"totalZelvo":100000}])");
    const auto start = std::chrono::steady_clock::now();
    s.control(
        "POST", "live/emit",
        {{"name", "bench_event"}, {"args", args}, {"count", kEventsPerRound}, {"burst", push == Burst}});
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool awaitServer(DevServer& s, const std::string& name, int count) {
    auto answer =
        s.control("GET", "live/wait?name=" + name + "&count=" + std::to_string(count) + "&timeoutMs=30000",
                  Json::object(), 40000);
    return answer.value("ok", false);
}

void BM_LiveEvents_SocketIoClient(benchmark::State& state) {
    DevServer& s = server();
    s.control("POST", "live/reset");
    Runtime rt{ClockKind::Real};
    auto client = std::make_shared<SocketIoClient>("127.0.0.1:" + std::to_string(s.port()));
    int received = 0;
    client->addEventListener("bench_event", [&](platform::core::Event& e) {
        if (e.dataAs<Json>()) ++received;
    });
    client->connect();
    if (!rt.waitFor([&] { return client->connected(); }, 10000)) {
        state.SkipWithError("no connection");
        return;
    }
    int rounds = 0;
    double pushMs = 0;
    for (auto _ : state) {
        received = 0;
        // The loop delivers while the server is still pushing, as the Node client's does.
        auto pushed = std::async(std::launch::async, [&] { return pushRound(s, Push(state.range(0))); });
        const bool all = rt.waitFor([&] { return received >= kEventsPerRound; }, 30000);
        pushMs += pushed.get();
        if (!all) {
            state.SkipWithError("events did not all arrive");
            break;
        }
        client->emit("bench_done", Json(""));
        if (!awaitServer(s, "bench_done", ++rounds)) {
            state.SkipWithError("the server did not hear the end of a round");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerRound);
    state.counters["push_ms"] = pushMs / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    client->dispose();
}

// The Node client in its own process, ended with its standard input.
class NodeClient {
  public:
    explicit NodeClient(int port) {
        int in[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        std::string node = "node", script = sourceDir() + "/bench/live_events_reference.js";
        std::string portText = std::to_string(port), count = std::to_string(kEventsPerRound);
        char* argv[] = {node.data(), script.data(), portText.data(), count.data(), nullptr};
        if (posix_spawnp(&pid_, "node", &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        stdin_ = in[1];
    }
    ~NodeClient() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    bool started() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int stdin_ = -1;
};

void BM_LiveEvents_ReferenceNodeClient(benchmark::State& state) {
    DevServer& s = server();
    s.control("POST", "live/reset");
    NodeClient client(s.port());
    if (!client.started() || !awaitServer(s, "bench_ready", 1)) {
        state.SkipWithError("the reference client did not connect");
        return;
    }
    int rounds = 0;
    double pushMs = 0;
    for (auto _ : state) {
        pushMs += pushRound(s, Push(state.range(0)));
        if (!awaitServer(s, "bench_done", ++rounds)) {
            state.SkipWithError("the reference client did not finish a round");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerRound);
    state.counters["push_ms"] = pushMs / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

}  // namespace

// Argument: 0 one emit per event, 1 burst.
BENCHMARK(BM_LiveEvents_SocketIoClient)
    ->Arg(Emits)
    ->Arg(Burst)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_LiveEvents_ReferenceNodeClient)
    ->Arg(Emits)
    ->Arg(Burst)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
