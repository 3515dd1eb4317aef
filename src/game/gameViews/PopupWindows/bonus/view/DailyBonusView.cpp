/*
 * Swaps the header picture and the rows of the welcome window and inherits the building order,
 * buttons, horoscope and clean-up.
 */
#include "gameViews/PopupWindows/bonus/view/DailyBonusView.h"

#include "gameViews/PopupWindows/bonus/view/DailyBonusList.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/DailyBonusVO.h"

namespace zelvo {

void DailyBonusView::createComponent_Header() { placeHeader(MainTextureUI::createImgByName(MainTextureUI::DAILY_HEAD)); }

void DailyBonusView::createComponent_List() {
    auto list = std::make_shared<DailyBonusList>();
    // A record of another kind gives an empty list, which is still placed.
    if (const auto daily = std::dynamic_pointer_cast<DailyBonusVO>(_data)) list->draw(*daily);
    placeList(list);
}

}  // namespace zelvo
