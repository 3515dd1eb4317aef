/*
 * Builds the second hint from its picture and insets, then places it.
 */
#include "gameViews/tutorial/views/TutorialChain.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

TutorialChain::TutorialChain() : TutorialStepView(MainTextureUI::TUTORIAL_2, 40, 35) {
    x(OFFSET_X);
    y(OFFSET_Y);
}

}  // namespace zelvo
