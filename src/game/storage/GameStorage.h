#pragma once

#include <memory>

namespace zelvo {

class ChainStorage;
class PlayerStorage;
class TaskQueue;

// The root of the event-driven game model, one for the run: the player storage, the co-play
// chain storage and the task queue, made together and never replaced, not even by a new login.
class GameStorage {
public:
    // The root, made on the first call.
    static GameStorage& getInstance();

    const std::shared_ptr<PlayerStorage>& playerStorage() const { return playerStorage_; }
    const std::shared_ptr<ChainStorage>& chainStorage() const { return chainStorage_; }
    const std::shared_ptr<TaskQueue>& taskQueue() const { return taskQueue_; }

    GameStorage(const GameStorage&) = delete;
    GameStorage& operator=(const GameStorage&) = delete;

private:
    // Only getInstance makes the root; a second one fails.
    GameStorage();

    std::shared_ptr<PlayerStorage> playerStorage_;
    std::shared_ptr<ChainStorage> chainStorage_;
    std::shared_ptr<TaskQueue> taskQueue_;
};

}  // namespace zelvo
