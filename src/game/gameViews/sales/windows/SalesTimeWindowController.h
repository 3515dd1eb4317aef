#pragma once

#include "gameViews/sales/windows/SalesSimpleWindowController.h"

namespace zelvo {

// The timed sale window (popup kind SALES_WITH_TIME): the sale window with the timed model and
// its countdown view.
class SalesTimeWindowController : public SalesSimpleWindowController {
protected:
    std::shared_ptr<SalesSimpleWindowModel> createModel() override;
    std::shared_ptr<AnimatedWindowView> createView() override;
};

}  // namespace zelvo
