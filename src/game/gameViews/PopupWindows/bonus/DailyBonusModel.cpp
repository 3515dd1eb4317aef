/*
 * Changes only the class of the empty record; crediting and sound are inherited.
 */
#include "gameViews/PopupWindows/bonus/DailyBonusModel.h"

#include "utils/globals/DailyBonusVO.h"

namespace zelvo {

std::shared_ptr<BonusVO> DailyBonusModel::getTestData() const { return std::make_shared<DailyBonusVO>(); }

}  // namespace zelvo
