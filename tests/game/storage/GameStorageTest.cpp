#include <gtest/gtest.h>

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/SilverController.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo {
namespace {

TEST(GameStorage, OneRootWithItsThreeStores) {
    GameStorage& root = GameStorage::getInstance();
    EXPECT_EQ(&GameStorage::getInstance(), &root);
    ASSERT_TRUE(root.playerStorage());
    ASSERT_TRUE(root.chainStorage());
    ASSERT_TRUE(root.taskQueue());
    EXPECT_FALSE(root.chainStorage()->chainCreated());
    EXPECT_EQ(GameStorage::getInstance().taskQueue(), root.taskQueue());
}

TEST(SilverController, AddsToTheCurrentPlayersSilver) {
    SilverController controller;
    auto& storage = *GameStorage::getInstance().playerStorage();
    if (!storage.current()) {
        // Before the first login there is nobody to give silver to.
        controller.userAddSilver(10);
        EXPECT_EQ(SilverController::silver(), 0);
        storage.createCurrentPlayer(Json::parse(R"({"user_id":1})"));
    }
    storage.current()->resources()->silver(100);
    controller.userAddSilver(50);
    controller.changeSilver(-30);
    EXPECT_EQ(SilverController::silver(), 120);
    storage.current()->resources()->silver(2147483647);
    controller.userAddSilver(1);
    EXPECT_EQ(SilverController::silver(), -2147483647 - 1);
}

}  // namespace
}  // namespace zelvo
