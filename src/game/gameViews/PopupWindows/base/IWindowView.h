#pragma once

namespace zelvo {

// Marks a window view built by a `BaseWindowController`.
class IWindowView {
public:
    virtual ~IWindowView() = default;
};

}  // namespace zelvo
