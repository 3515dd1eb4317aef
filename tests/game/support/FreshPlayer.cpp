// The current player is the process's and a login updates it in place, so a test that logs in
// leaves it to the tests after it. Before each test the running tournament it may hold is taken
// away: a tournament's skin, spin parameters and hidden buttons are no test's start. The drums'
// turning direction a spin (or a drum test) wrote is put back to that before any spin.

#include <gtest/gtest.h>

#include <cmath>

#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo::test {
namespace {

class FreshPlayer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (const auto& player = GameStorage::getInstance().playerStorage()->current()) player->current_tournament(nullptr);
        MainServerVars::barrelRotation(std::nan(""));
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPlayer);
    return true;
}();

}  // namespace
}  // namespace zelvo::test
