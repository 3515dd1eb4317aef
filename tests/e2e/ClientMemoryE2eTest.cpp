// The built client, headless on the virtual clock (frames back to back), plays 200 spins against
// the stand-in server, and its resident memory stays bounded: under 200 MB at every sample and no
// more than 10 MB of growth from the 20th spin (when every picture a spin shows has been drawn
// once) to the 200th. The spins win nothing, which keeps each short (the drums turn and stop);
// bench_memory plays wins with their lines and count-ups. The bounds are loose for a shared
// machine; the benchmark measures the goal.

#include <gtest/gtest.h>

#include <iostream>

#include "MemoryRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

TEST(ClientMemoryE2e, TwoHundredSpinsOnTheVirtualClockStayUnder200MbAndGrowLessThan10Mb) {
    DevServer& server = DevServer::shared();
    const MemoryRun run = runSpinsMeasuringMemory(server, 200, true, 20, "memory", SpinKind::NoWin);
    std::cout << "resident memory (MB): preloader " << run.preloaderKb / 1024.0 << ", game screen "
              << run.gameScreenKb / 1024.0 << ", peak " << run.peakKb / 1024.0 << "; " << run.spins << " spins in "
              << run.seconds << " s\n";
    for (const auto& p : run.points) std::cout << "  after " << p.spins << " spins: " << p.rssKb / 1024.0 << " MB\n";
    ASSERT_FALSE(run.exitedEarly) << "the client ended before its spins were done";
    ASSERT_GE(run.spins, 200) << "the client stopped spinning";
    EXPECT_LT(run.peakKb, 200 * 1024);
    const long early = run.at(20), late = run.at(200);
    ASSERT_GT(early, 0);
    ASSERT_GT(late, 0);
    EXPECT_LT(late - early, 10 * 1024) << "grew from " << early / 1024.0 << " MB to " << late / 1024.0 << " MB";
}

}  // namespace
