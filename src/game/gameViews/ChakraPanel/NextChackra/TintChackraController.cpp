/*
 * Turns the next chakra of the player's record into the button's pictures, name and colours. The
 * converted chakra is kept, both to skip the work when the same id comes again and to give the
 * popup its subject.
 */
#include "gameViews/ChakraPanel/NextChackra/TintChackraController.h"

#include <string>

#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "storage/chakra/ChakraVO.h"
#include "storage/chakra/Helper.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void TintChackraController::updateChackra() {
    const auto& next = MainServerVars::user().nextChackra();
    // Without a next chakra the button keeps the one it showed last.
    if (!next) return;
    if (mChackraInfo && mChackraInfo->id() == next->id()) return;
    mChackraInfo = Helper::ConvertOldChakra(next);
    const std::string& icon = mChackraInfo->icon_image();
    initClass(TextStatesForButton{mChackraInfo->tint_image(), icon, icon, icon, icon});
    // Colours are passed as decimal text, so white, 0xFFFFFF, becomes "16777215".
    const std::string colour = std::to_string(mChackraInfo->color());
    text(mChackraInfo->name());
    fontX(sTextX);
    fontY(sTextY);
    fontWidth(TEXT_WIDTH);
    fontColor(TextStatesForButton{std::to_string(0xFFFFFFu), colour, colour, colour, colour});
}

void TintChackraController::downState() {
    if (mChackraInfo) ChakraPanelController::newPopupBeside(mChackraInfo, *this, POPUP_X, POPUP_Y);
}

}  // namespace zelvo
