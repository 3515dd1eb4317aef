#pragma once

#include <memory>

namespace zelvo {

// The base of the effect models. Its own pointer is the hold of the model's tweens: a tween of a
// freed model stops without calling it.
class SimpleEffectModel : public std::enable_shared_from_this<SimpleEffectModel> {
public:
    virtual ~SimpleEffectModel() = default;
};

}  // namespace zelvo
