#pragma once

#include <any>

namespace zelvo {

// A window model that hands its view the data object to build from.
class IWindowModel {
public:
    virtual ~IWindowModel() = default;
    virtual std::any getViewDataObject() const = 0;
};

}  // namespace zelvo
