#pragma once

namespace zelvo {

// Tells whether a tutorial step may be shown now.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    virtual bool isAllow(int step) const = 0;
};

}  // namespace zelvo
