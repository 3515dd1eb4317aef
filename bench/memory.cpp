// Resident memory of the built client: at the preloader, on the game screen, and every 100 spins
// up to 1,000, on the real clock (48 frames a second) and on the virtual clock (frames back to
// back). The client runs headless against the stand-in server as in the end-to-end memory test
// (every spin a small win with its lines, count-ups and a flying point; Escape before each spin
// closes any window).
//
//   build/default/bench/bench_memory                # both clocks, 1,000 spins each
//   build/default/bench/bench_memory --spins 200    # shorter runs
//
// The counters are megabytes: `preloader`, `game`, `s100` .. `s1000` (after that many spins),
// `peak`, and `growth` (from spin 100 to the last mark).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "../tests/e2e/MemoryRun.h"

namespace {

int gSpins = 1000;

const std::string& sourceDir() {
    static const std::string dir = std::string(ZELVO_SOURCE_DIR);
    return dir;
}

void BM_ClientMemory(benchmark::State& state) {
    setenv("ZELVO_SOURCE_DIR", sourceDir().c_str(), 0);
    const bool virtualClock = state.range(0) != 0;
    e2e::MemoryRun run;
    for (auto _ : state) run = e2e::runSpinsMeasuringMemory(testsupport::DevServer::shared(), gSpins, virtualClock, 100,
                                                             virtualClock ? "bench-memory-virtual" : "bench-memory-real");
    const auto mb = [](long kb) { return kb < 0 ? -1.0 : kb / 1024.0; };
    state.counters["preloader"] = mb(run.preloaderKb);
    state.counters["game"] = mb(run.gameScreenKb);
    state.counters["peak"] = mb(run.peakKb);
    state.counters["spins"] = run.spins;
    for (int s = 100; s <= gSpins; s += 100) state.counters["s" + std::to_string(s)] = mb(run.at(s));
    const int last = gSpins / 100 * 100;
    if (last > 100 && run.at(100) > 0 && run.at(last) > 0) state.counters["growth"] = mb(run.at(last) - run.at(100));
    if (run.exitedEarly || run.spins < gSpins) state.SkipWithError("the client did not finish its spins");
}
BENCHMARK(BM_ClientMemory)->ArgName("virtual")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Our own option first: Google Benchmark refuses the ones it does not know.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--spins") == 0) {
            gSpins = std::max(1, std::atoi(argv[i + 1]));
            for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    }
    setenv("LP_NUM_THREADS", "8", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
