/*
 * Locks the weakly held controller, starts the fetch if it still exists, and completes the command
 * in either case.
 */
#include "gameViews/sales/commands/ActivateComponent.h"

#include "gameViews/sales/SalesController.h"

namespace zelvo {

ActivateComponent::ActivateComponent(std::weak_ptr<SalesController> controller)
    : Command(DELAY, NAME, true), controller_(std::move(controller)) {}

void ActivateComponent::execute() {
    if (auto controller = controller_.lock()) controller->activate();
    complete();
}

}  // namespace zelvo
