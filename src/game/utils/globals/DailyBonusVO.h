#pragma once

#include "utils/globals/BonusVO.h"

namespace zelvo {

// The start bonus of kind "daily": the bonus of a day's first login. Here: the fields every bonus has;
// its own fields and label texts grow around them.
class DailyBonusVO : public BonusVO {
public:
    explicit DailyBonusVO(const Json& object = nullptr) : BonusVO(object) {}
};

}  // namespace zelvo
