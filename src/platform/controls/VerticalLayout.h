#pragma once

#include "platform/controls/StackLayout.h"

namespace platform::controls {

// Items from top to bottom, `gap` apart, at the left padding.
class VerticalLayout : public StackLayout {
public:
    VerticalLayout() : StackLayout(true) {}
};

}  // namespace platform::controls
