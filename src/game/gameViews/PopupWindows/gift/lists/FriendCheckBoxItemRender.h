#pragma once

#include "gameViews/PopupWindows/gift/lists/FriendItemRender.h"

namespace zelvo {

// The friend row of the free-silver window: the gift windows' friend row with a check box in
// place of the radio, so that any number of rows can be ticked.
class FriendCheckBoxItemRender : public FriendItemRender {
public:
    FriendCheckBoxItemRender() { isMultiplyChecked_ = true; }
};

}  // namespace zelvo
