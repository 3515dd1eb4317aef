#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace zelvo {

// A named piece of deferred work: it runs its callback once with the caller's arguments and then
// hands itself to `next` (the queue's removal step).
class ITask {
public:
    using Args = std::vector<std::any>;
    using Callback = std::function<void(const Args&)>;
    using Next = std::function<void(ITask&)>;

    virtual ~ITask() = default;

    virtual const std::string& name() const = 0;
    virtual void name(std::string value) = 0;
    // Kept with the task; the queue does not consult it.
    virtual int priority() const = 0;
    virtual void priority(int value) = 0;
    virtual const Callback& callback() const = 0;
    virtual void callback(Callback value) = 0;

    // Runs the callback (when there is one) with `args`, then calls `next` with the task itself.
    virtual void execute(const Next& next, const Args& args) = 0;
    // Drops the callback.
    virtual void dispose() = 0;
};

}  // namespace zelvo
