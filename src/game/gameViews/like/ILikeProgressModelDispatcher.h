#pragma once

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// How the widget's view knows its model: its events and the two flags, read only.
class ILikeProgressModelDispatcher : public platform::core::EventDispatcher {
public:
    virtual bool isPageFan() const = 0;
    virtual bool isPageShare() const = 0;
};

}  // namespace zelvo
