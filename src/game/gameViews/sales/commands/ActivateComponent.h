#pragma once

#include <memory>

#include "core/commands/Command.h"

namespace zelvo {

class SalesController;

// The command that starts the sale fetch of one game screen: three seconds after it is
// dispatched it asks its sales component to fetch the sale and completes at once. It leaves the
// command manager once it has run, so the sale is fetched once per registration, that is once
// per built game screen. A component gone meanwhile is not called.
class ActivateComponent : public Command {
public:
    static constexpr const char* NAME = "ActivateComponent";
    static constexpr int DELAY = 3;

    explicit ActivateComponent(std::weak_ptr<SalesController> controller);

protected:
    void execute() override;

private:
    std::weak_ptr<SalesController> controller_;
};

}  // namespace zelvo
