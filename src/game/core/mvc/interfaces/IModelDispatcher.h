#pragma once

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// What a view may do with its model without knowing the model's class: listen to it (add and
// remove listeners, ask for listeners of a type) and dispatch through it. A model that derives
// from it is handed to its view as a std::shared_ptr<IModelDispatcher>.
class IModelDispatcher : public platform::core::EventDispatcher {
public:
    ~IModelDispatcher() override = default;
};

}  // namespace zelvo
