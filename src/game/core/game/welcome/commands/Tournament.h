#pragma once

#include <memory>

#include "core/commands/Command.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupController;

// The welcome step "tournament", first in the welcome chain. It waits for the current player when
// there is none yet, then:
// - a round that still runs is counted in by the round start overlay, and the step completes at
//   once (the chain goes on while the overlay loads and counts);
// - a round that ran out while away is announced as ended by the hub (the record stays);
// - results that the player missed (`deferred_tournament_popup`) open the tournament-ended window
//   (a place above 3) or the congratulations, also after a record's handling; the step completes
//   when that window closes, and the results are cleared. The login parse took the winnings off
//   the balances: the congratulations credit them, and the tournament-ended window gives back any
//   winnings above 0 when it closes.
class Tournament : public Command {
public:
    static constexpr const char* NAME = "tournament";

    Tournament();
    void dispose() override;

    // The results window it opened and waits for, while it waits.
    std::shared_ptr<ProtoPopupController> popup() const { return popup_.lock(); }

protected:
    void execute() override;

private:
    void proceed();
    void showDeferred();
    void resultsClosed(double zelvoBack, double silverBack);
    std::weak_ptr<Tournament> weakSelf();

    platform::core::ListenerId playerInit_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> storage_;
    std::weak_ptr<ProtoPopupController> popup_;
    platform::core::ListenerId popupClose_ = 0;
};

}  // namespace zelvo
