/*
 * Builds the model root with its two storages and the task queue on the first getInstance call,
 * and hands out that same object afterwards.
 */
#include "storage/GameStorage.h"

#include <stdexcept>

#include "storage/chain/ChainStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo {

namespace {
bool sCreated = false;
}

GameStorage::GameStorage() {
    // The flag makes any second construction throw.
    if (sCreated) throw std::logic_error("Only one GameStorage instance should be instantiated");
    sCreated = true;
    playerStorage_ = std::make_shared<PlayerStorage>();
    chainStorage_ = std::make_shared<ChainStorage>();
    taskQueue_ = std::make_shared<TaskQueue>();
}

GameStorage& GameStorage::getInstance() {
    static GameStorage instance;
    return instance;
}

}  // namespace zelvo
