#pragma once

#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"

namespace zelvo {

// The window of the strangers list: the friends' window as it is.
class StrangerScrollPanelView : public FreandScrollPanelView {};

}  // namespace zelvo
