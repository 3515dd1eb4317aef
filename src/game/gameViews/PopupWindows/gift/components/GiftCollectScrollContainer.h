#pragma once

#include "ui/components/list/BaseScrollContainer.h"

namespace zelvo {

// The received-gifts list's scroll container: every row is drawn already, so a scroll change
// tells the rows nothing.
class GiftCollectScrollContainer : public BaseScrollContainer {
protected:
    void onScrollChange() override {}
};

}  // namespace zelvo
