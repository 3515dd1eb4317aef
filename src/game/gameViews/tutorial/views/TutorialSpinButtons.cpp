/*
 * Hands the first hint's picture and close-button insets to the shared base.
 */
#include "gameViews/tutorial/views/TutorialSpinButtons.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

TutorialSpinButtons::TutorialSpinButtons() : TutorialStepView(MainTextureUI::TUTORIAL_1, 90, 40) {}

}  // namespace zelvo
