// The built client, headless on the virtual clock (frames back to back), plays 200 spins against
// the stand-in server, and its resident memory stays bounded: no more than 10 MB of growth from
// the 20th spin (when every picture a spin shows has been drawn once) to the 200th, and under
// 200 MB at every sample of the run. The spins win nothing, which keeps each short (the drums turn
// and stop); bench_memory plays wins with their lines and count-ups. The bounds are loose for a
// shared machine; the benchmark measures the goal. Both cases share one run of the client.

#include <gtest/gtest.h>

#include <iostream>

#include "MemoryRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

const MemoryRun& twoHundredSpins() {
    static const MemoryRun run = [] {
        MemoryRun r = runSpinsMeasuringMemory(DevServer::shared(), 200, true, 20, "memory", SpinKind::NoWin);
        std::cout << "resident memory (MB): preloader " << r.preloaderKb / 1024.0 << ", game screen "
                  << r.gameScreenKb / 1024.0 << ", peak " << r.peakKb / 1024.0 << "; " << r.spins << " spins in "
                  << r.seconds << " s\n";
        for (const auto& p : r.points) std::cout << "  after " << p.spins << " spins: " << p.rssKb / 1024.0 << " MB\n";
        return r;
    }();
    return run;
}

TEST(ClientMemoryE2e, TwoHundredSpinsOnTheVirtualClockGrowLessThan10Mb) {
    const MemoryRun& run = twoHundredSpins();
    ASSERT_FALSE(run.exitedEarly) << "the client ended before its spins were done";
    ASSERT_GE(run.spins, 200) << "the client stopped spinning";
    const long early = run.at(20), late = run.at(200);
    ASSERT_GT(early, 0);
    ASSERT_GT(late, 0);
    EXPECT_LT(late - early, 10 * 1024) << "grew from " << early / 1024.0 << " MB to " << late / 1024.0 << " MB";
}

TEST(ClientMemoryE2e, TwoHundredSpinsOnTheVirtualClockStayUnder200MbResident) {
    const MemoryRun& run = twoHundredSpins();
    ASSERT_GE(run.spins, 200) << "the client stopped spinning";
    EXPECT_LT(run.peakKb, 200 * 1024) << "peak " << run.peakKb / 1024.0 << " MB";
}

}  // namespace
