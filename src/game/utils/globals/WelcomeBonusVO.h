#pragma once

#include "utils/globals/BonusVO.h"

namespace zelvo {

// The start bonus of kind "welcome": the welcome bonus of a player's first login. Here: the fields every bonus has;
// its own fields and label texts grow around them.
class WelcomeBonusVO : public BonusVO {
public:
    explicit WelcomeBonusVO(const Json& object = nullptr) : BonusVO(object) {}
};

}  // namespace zelvo
