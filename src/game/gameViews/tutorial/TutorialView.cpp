/*
 * Defines only the default constructor; the layer's behaviour is the sprite's.
 */
#include "gameViews/tutorial/TutorialView.h"

namespace zelvo {

TutorialView::TutorialView() = default;

}  // namespace zelvo
