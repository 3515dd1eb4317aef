#pragma once

#include "gameViews/PopupWindows/gift/components/CollectSilverItemRender.h"

namespace zelvo {

// A row for silver a friend sent from the friends panel (any type but "amulet" and
// "free_silver"): the silver-coins picture, "Sent you silver coins" and "Collect".
class CollectSilverFriendItemRender : public CollectSilverItemRender {
public:
    static constexpr const char* LINE_SILVER = "Sent you silver coins";

    CollectSilverFriendItemRender() {
        line_ = LINE_SILVER;
        buttonLabel_ = LABEL_COLLECT;
    }
};

}  // namespace zelvo
