/*
 * Implements the queue's task as a holder of a name, a priority and a callback that can be
 * emptied.
 */
#pragma once

#include <string>

#include "utils/queue/ITask.h"

namespace zelvo {

class Task : public ITask {
public:
    explicit Task(std::string name = "", Callback callback = {}, int priority = 0);

    const std::string& name() const override { return name_; }
    void name(std::string value) override { name_ = std::move(value); }
    int priority() const override { return priority_; }
    void priority(int value) override { priority_ = value; }
    // This is a reference to the member, so dispose or the setter changes what a caller holding it
    // sees.
    const Callback& callback() const override { return callback_; }
    void callback(Callback value) override { callback_ = std::move(value); }

    void execute(const Next& next, const Args& args) override;
    void dispose() override { callback_ = nullptr; }

private:
    std::string name_;
    int priority_;
    Callback callback_;
};

}  // namespace zelvo
