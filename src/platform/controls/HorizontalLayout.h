#pragma once

#include "platform/controls/StackLayout.h"

namespace platform::controls {

// Items from left to right, `gap` apart, at the top padding.
class HorizontalLayout : public StackLayout {
public:
    HorizontalLayout() : StackLayout(false) {}
};

}  // namespace platform::controls
