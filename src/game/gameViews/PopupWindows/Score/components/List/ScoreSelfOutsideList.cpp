/*
 * Builds the pinned own row by laying a background under the ranked player's row and adjusting the
 * finished base components.
 */
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfOutsideList.h"

#include "gameViews/PopupWindows/Score/components/List/OwnRowStyle.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ScoreSelfOutsideList::createComponents() {
    mBack = MainTextureUI::createImgByName(MainTextureUI::SCORE_SELF_BACK);
    if (mBack) {
        mBack->y(BACK_Y);
        addChild(mBack);
    }
    ScoreUser::createComponents();
    // The restyling and the hiding of the separator need objects that exist only after the base
    // call.
    ownRowStyle(mZelvoText.get(), mNumberText.get(), mNameText.get());
    if (mLine) mLine->visible(false);
}

void ScoreSelfOutsideList::dispose() {
    // The background is taken off the row and freed before the base class tears down the rest.
    if (mBack) {
        mBack->removeFromParent();
        mBack->dispose();
    }
    mBack.reset();
    ScoreUser::dispose();
}

}  // namespace zelvo
