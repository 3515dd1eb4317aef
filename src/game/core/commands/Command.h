#pragma once

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace zelvo {

// A named piece of work: `start()` arms a one-shot timer of `delay` whole seconds, `execute()`
// does the work when it fires, and `complete()` announces "complete". An auto-removing command
// disposes itself when it completes.
class Command : public platform::core::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";

    explicit Command(int delay = 0, std::string name = "", bool autoRemove = false,
                     std::vector<std::string> after = {});
    ~Command() override = default;

    const std::string& name() const { return name_; }
    bool autoRemove() const { return autoRemove_; }
    // The commands this one must follow when a serial command places it, in preference order.
    const std::vector<std::string>& after() const { return after_; }
    int delay() const { return delay_; }
    bool disposed() const { return disposed_; }

    // Arms the timer; nothing while it runs or after dispose().
    void start();

    // Writes the parameters of a dispatch by name (`DispatchCommand`). Every key naming a public
    // property of the command sets it; other keys are ignored. The base has none.
    virtual void applyParams(const platform::json::Json& params);

    // Drops the timer and every listener; subclasses drop what they hold and call the base.
    virtual void dispose();

protected:
    virtual void execute() {}
    // Auto-removing: dispose() first. Then "complete" goes out (to the listeners it had).
    void complete();

private:
    std::string name_;
    bool autoRemove_;
    std::vector<std::string> after_;
    int delay_;
    platform::core::TimeoutHandle timer_;
    bool disposed_ = false;
    bool completing_ = false;
};

}  // namespace zelvo
