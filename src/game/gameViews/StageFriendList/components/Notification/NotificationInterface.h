#pragma once

#include "platform/json/Json.h"

namespace zelvo {

// The build steps of every row notice: `initClass` (its settings object, which no kind reads)
// runs the three others, background first, so that the icon and the text lie on top of it.
class NotificationInterface {
public:
    virtual ~NotificationInterface() = default;

    virtual void initClass(const platform::json::Json& settings) = 0;
    virtual void createBack() = 0;
    virtual void createIcon() = 0;
    virtual void createText() = 0;
};

}  // namespace zelvo
