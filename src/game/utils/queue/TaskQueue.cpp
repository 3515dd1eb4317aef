#include "utils/queue/TaskQueue.h"

#include <algorithm>

#include "utils/queue/Task.h"

namespace zelvo {

void TaskQueue::register_(const std::string& name, ITask::Callback function) {
    if (getTaskIndex(name) != -1) return;
    tasks_.push_back(std::make_shared<Task>(name, std::move(function)));
}

void TaskQueue::register_(const std::string& name, std::function<void()> function) {
    ITask::Callback wrapped;
    if (function) wrapped = [fn = std::move(function)](const Args&) { fn(); };
    register_(name, std::move(wrapped));
}

void TaskQueue::execute(const std::string& name, const Args& args) {
    int index = getTaskIndex(name);
    if (index == -1) return;
    // Keep the task alive through its own run: the removal step drops the queue's reference.
    std::shared_ptr<ITask> task = tasks_[static_cast<std::size_t>(index)];
    task->execute([this](ITask& done) { remove(done); }, args);
}

int TaskQueue::getTaskIndex(const std::string& name) const {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

void TaskQueue::clear() {
    while (!tasks_.empty()) {
        std::shared_ptr<ITask> task = tasks_.front();
        tasks_.erase(tasks_.begin());
        task->dispose();
    }
}

void TaskQueue::remove(ITask& task) {
    task.dispose();
    // The task itself leaves, not a newer one that took its name after a clear() in its callback.
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t.get() == &task; });
    if (it != tasks_.end()) tasks_.erase(it);
}

}  // namespace zelvo
