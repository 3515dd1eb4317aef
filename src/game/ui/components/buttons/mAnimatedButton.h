#pragma once

#include "ui/components/buttons/mButton.h"

namespace zelvo {

// The model of the named-picture state button: the cross-fade of mButton.
class mAnimatedButton : public mButton {};

}  // namespace zelvo
