#pragma once

#include "gameViews/sales/windows/AnimatedWindowView.h"

namespace zelvo {

// The view of the sale window without a time limit (popup kind SALES): the animated window as it is.
class SalesSimpleWindowView : public AnimatedWindowView {};

}  // namespace zelvo
