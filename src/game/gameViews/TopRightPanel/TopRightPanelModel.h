#pragma once

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The top-right panel's model; it keeps no state.
class TopRightPanelModel : public platform::core::EventDispatcher {};

}  // namespace zelvo
