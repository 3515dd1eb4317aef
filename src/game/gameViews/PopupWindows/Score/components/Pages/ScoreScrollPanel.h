#pragma once

#include "platform/controls/ScrollContainer.h"

namespace zelvo {

// The scrolling area of the windows that lay out long content themselves: the controls
// package's scroll container, dragged by touch and by the game's vertical scroll bar. Each time
// it enters the stage it puts the skinned bar on again, so a panel taken out and put back still
// wears it.
class ScoreScrollPanel : public platform::controls::ScrollContainer {
public:
    ScoreScrollPanel();

    // Nothing to build; the windows call it right after creating the panel.
    void initClass() {}

private:
    void skinningScroll();
};

}  // namespace zelvo
