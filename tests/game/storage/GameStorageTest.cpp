/*
 * Checks that the storage root is one shared object whose stores and task queue are set.
 */
#include <gtest/gtest.h>

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo {
namespace {

TEST(GameStorage, OneRootWithItsThreeStores) {
    GameStorage& root = GameStorage::getInstance();
    EXPECT_EQ(&GameStorage::getInstance(), &root);
    ASSERT_TRUE(root.playerStorage());
    ASSERT_TRUE(root.chainStorage());
    ASSERT_TRUE(root.taskQueue());
    // The root is shared across calls, so this holds only while nothing has created a chain on it.
    EXPECT_FALSE(root.chainStorage()->chainCreated());
    EXPECT_EQ(GameStorage::getInstance().taskQueue(), root.taskQueue());
}

}  // namespace
}  // namespace zelvo
