#pragma once

#include "platform/controls/ScrollContainer.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// The game's vertical scroll bar, worn by the lists' scroll container and the skinned scroll
// panel: a thumb and the track before and after it, buttons of the controls package showing the
// registry's `SCORE_SCROLL_THUMB` and `SCORE_SCROLL_TRACK` in their normal and pressed states,
// so pressing them does not change their look. Another view may wear the same bar in its own
// thumb and track pictures (the chat's).
class ScoreScrollBar {
public:
    static platform::controls::ScrollContainer::ScrollBarFactory factory();
    static platform::controls::ScrollContainer::ScrollBarFactory factory(const TextureEntry& thumb,
                                                                         const TextureEntry& track);
};

}  // namespace zelvo
