#pragma once

#include <memory>

#include "core/commands/Command.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupController;

// The welcome step "bonus", right after "tournament": with a start bonus from the login it opens
// the window of its kind (welcome, or daily) and completes when that window closes, whichever
// way; without one it completes at once.
class BonusCommand : public Command {
public:
    static constexpr const char* NAME = "bonus";

    BonusCommand();
    void dispose() override;

    // The window it waits for, while it waits.
    std::shared_ptr<ProtoPopupController> popup() const { return popup_.lock(); }

protected:
    void execute() override;

private:
    void closed();

    std::weak_ptr<ProtoPopupController> popup_;
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
