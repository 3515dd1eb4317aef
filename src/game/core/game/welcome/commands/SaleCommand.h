#pragma once

#include "core/commands/Command.h"

namespace zelvo {

// The welcome step "sale": it dispatches the sale component's `ActivateComponent` (which fetches
// the sale a few seconds later) and completes at once, so the chain goes on without waiting for
// the sale; the sale's popup opens later, once no other popup is open.
class SaleCommand : public Command {
public:
    static constexpr const char* NAME = "sale";

    SaleCommand();

protected:
    void execute() override;
};

}  // namespace zelvo
