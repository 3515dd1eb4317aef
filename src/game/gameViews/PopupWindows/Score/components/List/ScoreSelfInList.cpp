/*
 * Puts a faint highlight behind a ranked player's row and then restyles the texts which the base
 * class has built.
 */
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfInList.h"

#include "gameViews/PopupWindows/Score/components/List/OwnRowStyle.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ScoreSelfInList::createComponents() {
    // Added before the base components, so that it lies under them.
    mBack = MainTextureUI::createImgByName(MainTextureUI::SCORE_SELF_BACK_IN);
    if (mBack) {
        mBack->width(ROW_WIDTH);
        mBack->height(HEIGHT);
        mBack->alpha(HIGHLIGHT_ALPHA);
        mBack->touchable(false);
        addChild(mBack);
    }
    ScoreUser::createComponents();
    // Must follow the base call, which creates these fields and gives them their ordinary style.
    ownRowStyle(mZelvoText.get(), mNumberText.get(), mNameText.get());
}

void ScoreSelfInList::dispose() {
    mBack.reset();
    ScoreUser::dispose();
}

}  // namespace zelvo
