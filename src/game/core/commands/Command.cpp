#include "core/commands/Command.h"

#include <memory>
#include <utility>

namespace zelvo {

Command::Command(int delay, std::string name, bool autoRemove, std::vector<std::string> after)
    : name_(std::move(name)), autoRemove_(autoRemove), after_(std::move(after)), delay_(delay) {}

void Command::start() {
    if (disposed_ || timer_.pending()) return;
    timer_ = platform::core::TimeoutHandle(static_cast<std::int64_t>(delay_) * 1000, [this] {
        // The work may drop the last outside reference (an auto-removing command leaves its
        // registry when it completes): keep the command alive until execute() has returned.
        std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
        execute();
    });
}

void Command::applyParams(const platform::json::Json&) {}

void Command::dispose() {
    disposed_ = true;
    timer_.cancel();
    // During complete() the listeners still hear "complete"; complete() drops them afterwards.
    if (!completing_) removeEventListeners();
}

void Command::complete() {
    std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
    if (!autoRemove_) {
        dispatchEventWith(COMPLETE);
        return;
    }
    completing_ = true;
    dispose();
    completing_ = false;
    dispatchEventWith(COMPLETE);
    removeEventListeners();
}

}  // namespace zelvo
