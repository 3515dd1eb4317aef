/*
 * Swaps in the timed model and view through the two factory methods, while opening, paying and
 * closing run unchanged in the base class.
 */
#include "gameViews/sales/windows/SalesTimeWindowController.h"

#include "gameViews/sales/windows/SalesTimeWindowModel.h"
#include "gameViews/sales/windows/SalesTimeWindowView.h"

namespace zelvo {

std::shared_ptr<SalesSimpleWindowModel> SalesTimeWindowController::createModel() {
    return std::make_shared<SalesTimeWindowModel>();
}

std::shared_ptr<AnimatedWindowView> SalesTimeWindowController::createView() {
    return std::make_shared<SalesTimeWindowView>();
}

}  // namespace zelvo
