#pragma once

namespace zelvo {

// A row that can be checked. Setting `checked` sends no event; only taps do.
class ICheckScrollItemRender {
public:
    virtual ~ICheckScrollItemRender() = default;
    virtual bool checked() const = 0;
    virtual void checked(bool value) = 0;
};

}  // namespace zelvo
