/*
 * Builds the whole button at construction by handing initClass() its textures.
 */
#include "ui/components/buttons/SmallPopupBtnClose.h"

#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

SmallPopupBtnClose::SmallPopupBtnClose() { initClass(TextursForButtons::smallPopupButtonClose()); }

}  // namespace zelvo
