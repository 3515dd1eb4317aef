#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "utils/queue/ITask.h"

namespace zelvo {

// Work held under a name until the end of a spin. At most one task per name: the first
// registration stands. A task runs once and leaves the queue.
class TaskQueue : public platform::core::EventDispatcher {
public:
    using Args = ITask::Args;

    // Appends a task unless one of that name is queued (then the new function is dropped).
    void register_(const std::string& name, ITask::Callback function);
    void register_(const std::string& name, std::function<void()> function);

    // Runs the queued task of that name with `args` and removes it; nothing when none is queued.
    void execute(const std::string& name, const Args& args = {});

    // The position of the task of that name, from the front, or -1.
    int getTaskIndex(const std::string& name) const;

    // Disposes and removes every task, from the front.
    void clear();

    std::size_t length() const { return tasks_.size(); }

private:
    void remove(ITask& task);

    std::vector<std::shared_ptr<ITask>> tasks_;
};

}  // namespace zelvo
