#include "utils/queue/Task.h"

#include <utility>

namespace zelvo {

Task::Task(std::string name, Callback callback, int priority)
    : name_(std::move(name)), priority_(priority), callback_(std::move(callback)) {}

void Task::execute(const Next& next, const Args& args) {
    // The callback may clear the queue (and so dispose this task) while it runs: run a copy.
    Callback fn = callback_;
    if (fn) {
        try {
            fn(args);
        } catch (...) {
            // A task runs at most once, even when its work fails.
            if (next) next(*this);
            throw;
        }
    }
    if (next) next(*this);
}

}  // namespace zelvo
